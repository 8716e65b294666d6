/*
 * Turns its object while a footer flag is set, by 20 / 10 = 2 degrees a frame at the set speed.
 */
#include "screens/RotateObject.h"

#include "platform/core/DisplayObject.h"
#include "screens/ModelScene.h"

void RotateObject::tick() {
  engine::DisplayObject& o = object();
  const float step = rotSpeedBtn / 10;
  // Multiplying from the left turns about the world's axis, even when the object is tilted.
  if (screens::ModelScene::rotateLeftDown) o.setRotation(engine::quaternionFromEuler({0, step, 0}) * o.rotation());
  if (screens::ModelScene::rotateRightDown) o.setRotation(engine::quaternionFromEuler({0, -step, 0}) * o.rotation());
}
