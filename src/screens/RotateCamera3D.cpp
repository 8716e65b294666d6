/*
 * Orbits the camera about its target in the late tick, driven by the hold flags, the pinch
 * measurement and the input axes. Buttons and pinch change the distance first, even without a
 * touch or a target; turning, the wheel and the new pose follow only after both checks. Angles,
 * velocities and distance carry over between frames.
 */
#include "screens/RotateCamera3D.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/scene3d/LineCast.h"
#include "platform/scene3d/RigidBody.h"
#include "screens/ActiveTouches.h"
#include "screens/ModelScene.h"
#include "screens/PinchZoomModel.h"

namespace {

// Below the lower limit gives the lower one, above the upper the upper one, also when the limits
// cross.
float clamped(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

}  // namespace

float RotateCamera3D::ClampAngle(float angle, float min, float max) {
  // One turn at most is taken off: 370 becomes 10, but 800 becomes 440 and is then cut to the
  // upper limit.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return clamped(angle, min, max);
}

void RotateCamera3D::setUp() {
  // Later ticks add to these angles, so they begin at the rotation the camera was given and not at
  // 0.
  const engine::Vector3 angles = engine::eulerFromQuaternion(object().rotation());
  rotationYAxis = angles.y;
  rotationXAxis = angles.x;
  if (auto* body = object().tryGet<engine::scene3d::RigidBody>()) body->freezeRotation = true;
}

void RotateCamera3D::lateTick() {
  using screens::ModelScene;
  // The step grows with the distance: at speed 5 it is 5 a frame from 420 away and 2.5 from 210.
  if (ModelScene::zoomInDown) distance = std::max(distance + zoomSpeedBtn * (std::fabs(distance) / -420), distanceMin);
  if (ModelScene::zoomOutDown) distance = std::min(distance + zoomSpeedBtn * (std::fabs(distance) / 420), distanceMax);
  // Only the lower limit is checked here; the upper one follows in the wheel step below.
  if (PinchZoomModel::pinchZoomed) {
    distance = std::max(distance + PinchZoomModel::pinchZoomDiff, distanceMin);
    PinchZoomModel::pinchZoomed = false;
  }
  engine::DisplayObject* around = target.get();
  if (around == nullptr) return;
  const engine::InputState& input = world().input();
  const std::vector<const engine::Touch*> touches = screens::activeTouches(input);
  if (touches.empty()) return;  // the pose and the velocities stay as they are

  // A resting first finger adds no velocity, but what is left from earlier frames still turns the
  // camera.
  if (touches.front()->phase == engine::TouchPhase::Moved) {
    velocityX += xSpeed * input.axis("Mouse X") * distance * 0.02f;
    velocityY += ySpeed * input.axis("Mouse Y") * 0.02f;
  }
  rotationYAxis += velocityX;
  rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  const engine::Quaternion rotation = engine::quaternionFromEuler({rotationXAxis, rotationYAxis, 0});
  distance = clamped(distance - 5 * input.axis("Mouse ScrollWheel"), distanceMin, distanceMax);
  const engine::Vector3 centre = around->position();
  if (auto hit = engine::scene3d::lineCast(world(), centre, object().position())) distance -= hit->distance;
  // Without rotation and at distance 300, the camera stands at the centre plus (0, 0, -300).
  const engine::Vector3 position = centre + rotation * engine::Vector3(0, 0, -distance);
  object().setRotation(rotation);
  object().setPosition(position);
  const float carried = world().deltaTime() * smoothTime;
  velocityX = clamped(velocityX, 0, carried);
  velocityY = clamped(velocityY, 0, carried);
}
