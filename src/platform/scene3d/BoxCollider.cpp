/*
 * Fits a box to an object's meshes and finds where a segment enters it. entry moves the segment
 * into the object's space and narrows the fractions 0 to 1 axis by axis to the part between the
 * box's faces.
 */
#include "platform/scene3d/BoxCollider.h"

#include <cmath>

#include "platform/core/DisplayObject.h"
#include "platform/scene3d/Bounds.h"

namespace engine::scene3d {

void BoxCollider::fitToMeshes() {
  const Bounds b = meshBoundsBelow(object());
  if (b.empty) return;
  center = b.center();
  size = b.size();
}

std::optional<float> BoxCollider::entry(Vector3 from, Vector3 to) const {
  // Into the box's space, where it is axis-aligned; fractions along the segment stay the same.
  const Matrix4 toLocal = glm::inverse(object().worldMatrix());
  const Vector3 a = Vector3(toLocal * glm::vec4(from, 1.0f));
  const Vector3 b = Vector3(toLocal * glm::vec4(to, 1.0f));
  // The absolute size keeps lo at or below hi when a size is negative.
  const Vector3 lo = center - glm::abs(size) * 0.5f, hi = center + glm::abs(size) * 0.5f;
  const Vector3 d = b - a;
  float enter = 0, leave = 1;
  bool inside = true;
  for (int axis = 0; axis < 3; ++axis) {
    if (a[axis] < lo[axis] || a[axis] > hi[axis]) inside = false;
    // A segment parallel to these faces would divide by zero; it either misses or puts no limit on
    // the range.
    if (d[axis] == 0) {
      if (a[axis] < lo[axis] || a[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    // From x = -2 to 2 against faces at -0.5 and 0.5 this gives 0.375 and 0.625.
    float t0 = (lo[axis] - a[axis]) / d[axis], t1 = (hi[axis] - a[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (!(enter <= leave)) return std::nullopt;  // NaN as well
  }
  if (inside || !std::isfinite(enter)) return std::nullopt;
  return enter;
}

}  // namespace engine::scene3d
