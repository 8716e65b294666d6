#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/scene3d/MeshData.h"

namespace engine::scene3d {

// Shows a mesh at its object's world placement.
class MeshRenderer : public Component {
 public:
  static constexpr const char* kTypeName = "MeshRenderer";

  std::shared_ptr<const MeshData> mesh;
};

}  // namespace engine::scene3d
