/*
 * Grows axis-aligned boxes and gathers one around the meshes of an object tree. meshBoundsBelow
 * starts addBelow with the identity, and each step down multiplies in the child's local matrix, so
 * every mesh box is brought into the starting object's space before it is added.
 */
#include "platform/scene3d/Bounds.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/DisplayObject.h"
#include "platform/scene3d/MeshRenderer.h"

namespace engine::scene3d {

void Bounds::add(Vector3 point) {
  // The first point replaces the zero defaults; otherwise every box would also contain the origin.
  if (empty) {
    min = max = point;
    empty = false;
    return;
  }
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::add(const Bounds& other) {
  if (other.empty) return;
  add(other.min);
  add(other.max);
}

Bounds Bounds::transformed(const Matrix4& m) const {
  Bounds out;
  if (empty) return out;
  // Each bit of corner picks max or min on one axis: corner 5 is max x, min y, max z. All eight
  // are needed because a rotation can make any of them the outermost.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{(corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                    (corner & 4) != 0 ? max.z : min.z};
    out.add(Vector3(m * glm::vec4(p, 1.0f)));
  }
  return out;
}

namespace {

void addBelow(const DisplayObject& object, const Matrix4& toRoot, Bounds& out) {
  if (const auto* renderer = object.tryGet<MeshRenderer>(); renderer != nullptr && renderer->mesh)
    out.add(renderer->mesh->bounds.transformed(toRoot));
  // The starting object's own local matrix is never applied, which keeps the result in its own
  // space.
  for (const auto& child : object.children()) addBelow(*child, toRoot * child->localMatrix(), out);
}

}  // namespace

Bounds meshBoundsBelow(const DisplayObject& object) {
  Bounds out;
  addBelow(object, Matrix4(1.0f), out);
  return out;
}

}  // namespace engine::scene3d
