#include "screens/Dots.h"

#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagingScrollView.h"
#include "screens/Theme.h"

namespace screens {

void colourDots(engine::DisplayObject& parent, int index) {
  const engine::Color current = currentDotColour(), other = otherDotColour();
  for (std::size_t k = 0; k < parent.childCount(); ++k)
    parent.child(k).get<engine::Image>().setColor(static_cast<int>(k) == index ? current : other);
}

}  // namespace screens

void DotsCheckScript::setUp() {
  engine::DisplayObject* slider = world().find("Image Slider");
  if (slider == nullptr) return;  // no slider on this page: nothing to keep in step, now or later
  sss = engine::Weak<engine::PagingScrollView>(&slider->get<engine::PagingScrollView>());
  engine::DisplayObject& dots = world().require("Dots");
  // A slider without pictures has no dots to mark.
  if (dots.childCount() > 0) dots.child(0).get<engine::Image>().setColor(screens::currentDotColour());
  Slide();
}

void DotsCheckScript::Slide() {
  const engine::PagingScrollView* view = sss.get();
  if (view == nullptr) return;
  const int r = view->actualIndex();
  if (r == lastIndex) return;
  const int n = view->LayoutElementCount();
  // No cells, no dot to mark; a remainder by zero cells has no meaning.
  if (n <= 0) return;
  const int i = engine::nonNegativeRemainder(r, n);
  UpdateDots(*parent, i);
  lastIndex = i;
  engine::log("SLIDE");
}

void DotsCheckScript::UpdateDots(engine::DisplayObject& parent, int actualIndex) {
  screens::colourDots(parent, actualIndex);
}

void DotsCheckScript::HelloWorld() { engine::log("Hello World!"); }
