#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Quaternion axisAngle(float degrees, Vector3 axis) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

float wrapDegrees(float d) {
  float w = std::fmod(d, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 360.0f) w -= 360.0f;
  return w + 0.0f;  // no negative zero
}

}  // namespace

Quaternion quaternionFromEuler(Vector3 d) {
  // p * q means q first, then p: z first, then x, then y.
  return axisAngle(d.y, {0, 1, 0}) * axisAngle(d.x, {1, 0, 0}) * axisAngle(d.z, {0, 0, 1});
}

Vector3 eulerFromQuaternion(const Quaternion& qIn) {
  const Quaternion q = glm::normalize(qIn);
  const glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
  // R = Ry * Rx * Rz. Row 1, column 2 of R is -sin(x).
  const float sx = -m[2][1];
  float x, y, z;
  if (std::fabs(sx) < 0.9999999f) {
    x = std::asin(std::clamp(sx, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

}  // namespace engine
