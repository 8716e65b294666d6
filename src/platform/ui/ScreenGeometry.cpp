/*
 * Maps between screen points and an object's rectangle or local space by expressing the point in
 * the two transformed axes, solved with 2D cross products. Points are read in the same space that
 * the world matrix maps to.
 */
#include "platform/ui/ScreenGeometry.h"

#include <cmath>

namespace engine {
namespace {

float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Vector2 transform(const Matrix4& m, Vector2 p) { return Vector2(m * glm::vec4(p, 0.0f, 1.0f)); }

}  // namespace

bool rectContains(const Rect& local, const Matrix4& worldMatrix, Vector2 p) {
  const Vector2 origin = transform(worldMatrix, local.min);
  const Vector2 alongX = transform(worldMatrix, {local.max.x, local.min.y}) - origin;
  const Vector2 alongY = transform(worldMatrix, {local.min.x, local.max.y}) - origin;
  // Signed: mirroring flips it together with the numerators, so s and t keep their meaning. A 10
  // by 4 rectangle at the origin has area 40; point (5, 1) gives s 0.5 and t 0.25.
  const float area = cross(alongX, alongY);
  if (!std::isfinite(area) || std::fabs(area) < 1e-6f) return false;
  const Vector2 d = p - origin;
  const float s = cross(d, alongY) / area;
  const float t = cross(alongX, d) / area;
  // Edges count as inside.
  return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

bool containsScreenPoint(const DisplayObject& object, Vector2 p) {
  return object.hasRect() && rectContains(object.localRect(), object.worldMatrix(), p);
}

std::optional<Vector2> screenToLocal(const DisplayObject& object, Vector2 p) {
  // The interface is seen straight along z, so only the plane's own 2D map is inverted.
  const Matrix4 m = object.worldMatrix();
  const Vector2 alongX{m[0][0], m[0][1]};
  const Vector2 alongY{m[1][0], m[1][1]};
  const float det = cross(alongX, alongY);
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
  const Vector2 d = p - Vector2(m[3][0], m[3][1]);
  return Vector2(cross(d, alongY) / det, cross(alongX, d) / det);
}

}  // namespace engine
