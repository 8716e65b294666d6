#pragma once
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

// A control that reports clicks. Listeners bound in the stage file stay; removeAllListeners on
// onClick removes only those added in code.
class Button : public Component, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "Button";

  bool interactable = true;
  Signal<> onClick{this, "onClick"};

  bool takesClicks() const override { return interactable; }
  void click() override {
    if (interactable) onClick.emit();
  }
};

}  // namespace engine
