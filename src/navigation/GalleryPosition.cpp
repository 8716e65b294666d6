#include "navigation/GalleryPosition.h"

#include "navigation/LoadData.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/World.h"
#include "platform/ui/PagingScrollView.h"

namespace navigation {

// a modulo n as a remainder that is never negative; no cells leave the index as it is.
std::optional<int> cellIndex(int a, int n) {
  if (n <= 0) return std::nullopt;
  return engine::nonNegativeRemainder(a, n);
}

std::pair<int, int> sliderCells(engine::DisplayObject& slider) {
  const auto& view = slider.get<engine::PagingScrollView>();
  return {view.actualIndex(), view.LayoutElementCount()};
}

void galleryPosition(engine::ObjectRef caller) {
  engine::World& world = engine::World::current();
  engine::DisplayObject* slider = world.find("Image Slider");
  if (slider == nullptr || !caller) return;
  const std::string& name = caller->name();
  if (name.find("Dot") == std::string::npos && name.find("Slider Element") == std::string::npos) return;
  const auto [actual, count] = sliderCells(*slider);
  if (auto index = cellIndex(actual, count)) LoadData::imageIndex = *index;
}

}  // namespace navigation
