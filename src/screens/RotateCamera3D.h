#pragma once
#include "platform/core/Component.h"
#include "platform/core/Weak.h"

// The model viewer's orbit camera: one-finger drags turn it about its target, the zoom buttons,
// the pinch and the wheel move it nearer or farther, within the pitch and distance limits. It
// poses the camera only in frames with a touch.
class RotateCamera3D : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RotateCamera3D";

  engine::ObjectRef target;
  float distance = 2;
  float xSpeed = 20;
  float ySpeed = 20;
  float yMinLimit = -90;
  float yMaxLimit = 90;
  float distanceMin = 10;
  float distanceMax = 10;
  float smoothTime = 2;
  float rotationYAxis = 0;
  float rotationXAxis = 0;
  float velocityX = 0;
  float velocityY = 0;
  float zoomSpeedBtn = 5;  // fixed

  // The angle brought once into -360..360 from either side, then clamped to the limits.
  static float ClampAngle(float angle, float min, float max);

  void setUp() override;
  void lateTick() override;
};
