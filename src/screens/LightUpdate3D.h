#pragma once
#include "platform/core/Component.h"

// Keeps its object (the light) where the main camera is, turned as it is. The camera moves in
// the late tick, so the light follows the camera's pose of the frame before.
class LightUpdate3D : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LightUpdate3D";

  void tick() override;
};
