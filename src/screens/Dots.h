#pragma once
#include "platform/core/Component.h"
#include "platform/core/Weak.h"

namespace engine {
class PagingScrollView;
}

namespace screens {
// Colours the dots under parent: the dot at index the theme's black, every other the theme's
// background. Shared by the dots component and the slider-and-paragraph page.
void colourDots(engine::DisplayObject& parent, int index);
}  // namespace screens

// Keeps the dots under the image slider in step with the picture it shows.
class DotsCheckScript : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DotsCheckScript";

  // The dot container, "Dots"; set by the stage.
  engine::ObjectRef parent;

  void setUp() override;
  // Brings the dots in step with the slider; nothing when its page has not changed.
  void Slide();
  static void UpdateDots(engine::DisplayObject& parent, int actualIndex);
  // A hook a stage may bind to a control.
  void HelloWorld();

 private:
  engine::Weak<engine::PagingScrollView> sss;
  int lastIndex = 0;
};
