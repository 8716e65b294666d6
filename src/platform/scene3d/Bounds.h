#pragma once
#include "platform/core/Math.h"

namespace engine {
class DisplayObject;
}

namespace engine::scene3d {

// An axis-aligned box; empty until a point is added.
struct Bounds {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};
  bool empty = true;

  void add(Vector3 point);
  void add(const Bounds& other);
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  // The box around this one's eight corners after the transform.
  Bounds transformed(const Matrix4& m) const;
};

// Everything the meshes at and below the object cover, in the object's own space.
Bounds meshBoundsBelow(const DisplayObject& object);

}  // namespace engine::scene3d
