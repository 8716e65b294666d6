/*
 * Turns rectangles into corner quads and back into bounds, and places box points on them.
 */
#include "platform/draw/Corners.h"

#include <algorithm>

namespace engine {

Corners cornersOf(const Rect& r) { return {r.min, Vector2(r.max.x, r.min.y), r.max, Vector2(r.min.x, r.max.y)}; }

Vector2 mapToCorners(const Corners& c, Vector2 boxSize, Vector2 local) {
  // A zero-sized side gets a zero step instead of a division by zero; otherwise 100 pixels over
  // 200 units steps 0.5.
  const Vector2 u = boxSize.x != 0 ? (c[1] - c[0]) / boxSize.x : Vector2(0, 0);
  const Vector2 v = boxSize.y != 0 ? (c[3] - c[0]) / boxSize.y : Vector2(0, 0);
  return c[0] + u * local.x + v * local.y;
}

Rect boundsOf(const Corners& c) {
  Rect r{c[0], c[0]};
  for (const Vector2& p : c) {
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
  return r;
}

}  // namespace engine
