/*
 * Converts between rotations and forward directions, building a frame from cross products.
 */
#include "platform/scene3d/Rotation.h"

#include <cmath>

namespace engine::scene3d {

Vector3 forwardOf(const Quaternion& rotation) { return rotation * Vector3(0, 0, 1); }

Quaternion lookRotation(Vector3 forward, Vector3 up) {
  const float length = glm::length(forward);
  // Written as a negation so that a NaN length also gives the identity.
  if (!(length > 0) || !std::isfinite(length)) return Quaternion(1, 0, 0, 0);
  const Vector3 z = forward / length;
  Vector3 x = glm::cross(up, z);
  // Forward along up leaves no sideways axis; for straight up or down this yields x = (1, 0, 0).
  if (!(glm::length(x) > 1e-6f)) x = glm::cross(Vector3(0, 0, -1) * (z.y > 0 ? 1.0f : -1.0f), z);
  x = glm::normalize(x);
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace engine::scene3d
