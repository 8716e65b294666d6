#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine::scene3d {

// A box in its object's own space that line casts hit. Made on an object with meshes, it takes
// their bounds; without meshes it keeps the box it was given (a unit cube).
class BoxCollider : public Component {
 public:
  static constexpr const char* kTypeName = "BoxCollider";

  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};

  void created() override { fitToMeshes(); }
  // Sizes the box to the meshes at and below the object, if there are any.
  void fitToMeshes();
  // Where on the segment from one world point to another the box is first entered, as a
  // fraction of the segment; none when the segment misses it or starts inside it.
  std::optional<float> entry(Vector3 from, Vector3 to) const;
};

}  // namespace engine::scene3d
