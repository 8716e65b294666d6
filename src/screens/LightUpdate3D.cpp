/*
 * Copies the main camera's position and rotation each tick; without a main camera the object stays
 * put.
 */
#include "screens/LightUpdate3D.h"

#include "platform/core/World.h"
#include "platform/scene3d/Camera.h"

void LightUpdate3D::tick() {
  const auto* camera = engine::scene3d::Camera::main(world());
  if (camera == nullptr) return;
  object().setPosition(camera->object().position());
  object().setRotation(camera->object().rotation());
}
