/*
 * Keeps the latest two-finger measurement in class-level fields until the orbit camera takes it.
 */
#include "screens/PinchZoomModel.h"

#include "platform/core/World.h"
#include "screens/ActiveTouches.h"

bool PinchZoomModel::pinchZoomed = false;
float PinchZoomModel::pinchZoomDiff = 0;

void PinchZoomModel::ResetState() {
  pinchZoomed = false;
  pinchZoomDiff = 0;
}

void PinchZoomModel::tick() {
  const auto touches = screens::activeTouches(world().input());
  if (touches.size() != 2) return;
  const engine::Touch& a = *touches[0];
  const engine::Touch& b = *touches[1];
  const float previous = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float current = glm::distance(a.position, b.position);
  // The camera clears this flag after adding the difference, so one measurement is not applied
  // twice.
  pinchZoomed = true;
  // A spread growing from 100 to 120 pixels gives (100 - 120) * 0.5 = -10 at the default speed.
  pinchZoomDiff = (previous - current) * zoomSpeed;
}
