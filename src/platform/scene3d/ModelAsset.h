#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Failure.h"
#include "platform/core/Math.h"
#include "platform/scene3d/MeshData.h"

namespace engine::scene3d {

// One node of a model's hierarchy, placed in its parent's space.
struct ModelNode {
  std::string name;
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1, 1, 1};
  std::shared_ptr<const MeshData> mesh;  // none for a node that only groups others
  std::vector<std::size_t> children;
};

// A model as read from its file, ready to be made into display objects as often as needed.
// Positions are in the engine's space: x right, y up, z forward, away from the viewer.
struct ModelAsset {
  std::string path;  // the resource path it was read from
  std::vector<ModelNode> nodes;
  std::vector<std::size_t> roots;  // of the scene shown
};

// A model file that cannot be shown: the file (as located, or the resource path when there is
// none) and why.
class ModelError : public Failure {
 public:
  ModelError(std::string file, std::string reason)
      : Failure(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

}  // namespace engine::scene3d
