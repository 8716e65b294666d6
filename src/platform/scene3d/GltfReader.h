#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene3d/ModelAsset.h"

namespace engine {
class ResourceStore;
}

namespace engine::scene3d {

struct ReadModel {
  std::shared_ptr<const ModelAsset> asset;
  std::string file;  // where it was found
  // What is shown less than the file asks, one line each: primitives left out, pictures that
  // do not read.
  std::vector<std::string> notes;
};

// Reads the glTF 2.0 model at the resource path: a .gltf with its buffers and pictures inside
// (data URIs) or beside it, or a .glb. Everything the file names is read through the store with
// its refusals; a URI that leads out of the content folder is never followed. Throws ModelError,
// naming the file and the first fault, for anything that cannot be shown as it stands: a file
// that does not read, a buffer that is missing or too short, an accessor or index out of range,
// a node that is its own ancestor, values that are not finite, wrong JSON types, no scene.
ReadModel readModel(const ResourceStore& store, std::string_view path);

}  // namespace engine::scene3d
