#pragma once
#include <map>
#include <string>

namespace tinygltf {
class TinyGLTF;
}

namespace engine {
class ResourceStore;
}

namespace engine::scene3d {

// How the glTF library reaches what a model names: files through the resource store by their
// whole names relative to the model's folder, where ".." may climb within the content folder but
// never out of it and web addresses are not followed; and pictures, kept encoded for the drawing
// to decode through the picture loader.
class GltfFiles {
 public:
  explicit GltfFiles(const ResourceStore& store) : store_(store) {}
  GltfFiles(const GltfFiles&) = delete;
  GltfFiles& operator=(const GltfFiles&) = delete;

  // The loader reads through this object from now on; it must outlive the reading.
  void attachTo(tinygltf::TinyGLTF& loader);
  // Why the last path that was not followed was refused; empty when none was.
  const std::string& refusal() const { return refusal_; }
  // The pictures' bytes by image index.
  std::map<int, std::string>& pictures() { return pictures_; }

 private:
  const ResourceStore& store_;
  std::string refusal_;
  std::map<int, std::string> pictures_;
};

}  // namespace engine::scene3d
