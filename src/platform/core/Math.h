#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;  // stored (w, x, y, z); constructed as Quaternion(w, x, y, z)
using Matrix4 = glm::mat4;

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};

// a modulo n, never negative (-1 modulo 5 is 4): the cell a running index stands on. n > 0.
constexpr int nonNegativeRemainder(int a, int n) {
  const int r = a % n;
  return r < 0 ? r + n : r;
}

// Euler angles in degrees. A rotation (x, y, z) turns by z about the z axis, then by x about the
// x axis, then by y about the y axis, all about fixed axes.
Quaternion quaternionFromEuler(Vector3 degrees);
// The inverse of quaternionFromEuler, each angle in [0, 360).
Vector3 eulerFromQuaternion(const Quaternion& q);

}  // namespace engine
