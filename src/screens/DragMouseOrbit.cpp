/*
 * Orbits the object from a snapshot: the frame of the press stores its offset and rotation and
 * zeroes the angles, and held frames apply the summed angles to that snapshot, not to the previous
 * pose.
 */
#include "screens/DragMouseOrbit.h"

#include "platform/core/World.h"

void DragMouseOrbit::setUp() {
  engine::DisplayObject& centre = world().createRoot("DragMouseOrbit target");
  centre.setPosition({0, 0, 0});
  target = centre;
}

void DragMouseOrbit::lateTick() {
  const engine::InputState& input = world().input();
  engine::DisplayObject& self = object();
  const engine::Vector3 centre = target->position();
  if (input.mouseButtonDown()) {
    startDirection = self.position() - centre;
    startRotation = self.rotation();
    x = y = z = 0;
  }
  if (!input.mouseButtonHeld()) return;
  // An axis value of 1 at the default xSpeed of 125 adds 2.5.
  x += input.axis("Mouse X") * xSpeed * 0.02f;
  y -= input.axis("Mouse Y") * ySpeed * 0.02f;
  z = 0;
  rotation = engine::quaternionFromEuler({y, x, z});
  self.setRotation(rotation * startRotation);
  self.setPosition(rotation * startDirection + centre);
}

void DragMouseOrbit::destroyed() {
  if (engine::DisplayObject* centre = target.get()) world().destroy(*centre);
}
