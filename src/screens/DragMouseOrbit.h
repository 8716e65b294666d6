#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

// Orbits its own object about a point at the world origin while the mouse's button is held: a
// desktop way to look round a model, beside the orbit camera's touch gestures.
class DragMouseOrbit : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DragMouseOrbit";

  engine::ObjectRef target;  // made at the origin when the component starts
  float xSpeed = 125;
  float ySpeed = 50;

  void setUp() override;
  void lateTick() override;
  void destroyed() override;

 private:
  engine::Vector3 startDirection{0, 0, 0};
  float x = 0, y = 0, z = 0;
  engine::Quaternion startRotation{1, 0, 0, 0};
  engine::Quaternion rotation{1, 0, 0, 0};
};
