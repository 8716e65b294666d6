#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

// A control that reports clicks. Listeners bound in the stage file stay; removeAllListeners on
// onClick removes only those added in code.
//
// While a press would click it, the button looks pressed: the images and labels on it and below
// it (up to another button) are darkened by pressedTint, and its own image, when it is more
// see-through than pressedFill, shows pressedFill instead. Releasing puts back every colour that nothing else has
// changed meanwhile.
class Button : public Component, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "Button";

  bool interactable = true;
  Color pressedTint{0.72f, 0.72f, 0.72f, 1};
  Color pressedFill{0, 0, 0, 0.14f};
  Signal<> onClick{this, "onClick"};

  bool takesClicks() const override { return interactable; }
  void click() override {
    if (interactable) onClick.emit();
  }
  void showPressed(bool pressed) override;
  bool showsPressed() const { return !tinted_.empty(); }

 private:
  struct Tinted {
    ObjectRef object;
    bool label = false;  // the text label's colour, else the image's
    Color original;
    Color shown;
  };
  void tint(DisplayObject& o);

  std::vector<Tinted> tinted_;
};

}  // namespace engine
