#pragma once
#include "platform/core/Component.h"

// Turns the model about the world's vertical axis while a turn button is held, a fixed step a
// frame; both held, it stays still.
class RotateObject : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RotateObject";

  float rotSpeedBtn = 20;  // fixed: a tenth of it, in degrees, a frame

  void tick() override;
};
