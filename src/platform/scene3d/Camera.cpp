/*
 * Builds the view and projection matrices from the object's placement and the camera's settings,
 * replacing unusable settings on the way.
 */
#include "platform/scene3d/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"

namespace engine::scene3d {

Camera* Camera::main(const World& world) { return world.findFirst<Camera>(); }

Matrix4 Camera::viewMatrix() const {
  const DisplayObject& o = object();
  // Scale is left out, so a scaled object does not stretch the picture.
  const Matrix4 placement = glm::translate(Matrix4(1.0f), o.position()) * glm::mat4_cast(o.rotation());
  return glm::inverse(placement);
}

Matrix4 Camera::projectionMatrix(float aspect) const {
  const float fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1.0f, 179.0f) : 60.0f;
  const float nearPlane = std::isfinite(nearClip) && nearClip > 0 ? nearClip : 0.3f;
  // Checked against the corrected near plane: near 2 with far 1 gives far 2000.
  const float farPlane = std::isfinite(farClip) && farClip > nearPlane ? farClip : nearPlane * 1000;
  const float a = std::isfinite(aspect) && aspect > 0 ? aspect : 1.0f;
  // Left-handed, so +z points into the picture, with clip depth from -1 to 1.
  return glm::perspectiveLH_NO(glm::radians(fov), a, nearPlane, farPlane);
}

}  // namespace engine::scene3d
