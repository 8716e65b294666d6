#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene3d/Bounds.h"

namespace engine::scene3d {

// One vertex as the drawing takes it: position, normal, texture coordinate, colour.
struct MeshVertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 0, 1};
  Vector2 uv{0, 0};
  std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

// A picture a model carries, still encoded (PNG, JPEG, WebP): the drawing decodes it through the
// picture loader. The key names it there and is no resource path.
struct ModelPicture {
  std::string key;
  std::string encoded;
};

enum class TextureWrap { Repeat, ClampToEdge, MirroredRepeat };
enum class AlphaMode { Opaque, Mask, Blend };

struct MeshMaterial {
  Color baseColor{1, 1, 1, 1};  // linear
  std::shared_ptr<const ModelPicture> baseColorPicture;
  TextureWrap wrapS = TextureWrap::Repeat;
  TextureWrap wrapT = TextureWrap::Repeat;
  Vector3 emissive{0, 0, 0};
  AlphaMode alphaMode = AlphaMode::Opaque;
  float alphaCutoff = 0.5f;
  bool doubleSided = false;
  bool unlit = false;
};

// Triangles with one material: three indices a triangle.
struct MeshPart {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  MeshMaterial material;
};

// Geometry shared by every object that shows it; never changed once made, so the drawing may
// keep its own copy on the GPU for as long as the data lives.
struct MeshData {
  std::string name;
  std::vector<MeshPart> parts;
  Bounds bounds;
};

}  // namespace engine::scene3d
