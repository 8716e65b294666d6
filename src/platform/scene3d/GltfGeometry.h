#pragma once
#include <cstddef>
#include <optional>

#include "platform/scene3d/MeshData.h"

namespace tinygltf {
class Model;
struct Primitive;
}  // namespace tinygltf

namespace engine::scene3d {

// How many vertices one model may make in all, so that no file exhausts memory.
struct VertexBudget {
  std::size_t limit;
  std::size_t used = 0;
  void spend(std::size_t n);  // throws GltfProblem past the limit
};

// One primitive as triangles in our space, with the given material: positions, normals (flat
// ones where the file has none), the texture coordinates the material's picture uses, colours.
// None for a primitive that is not made of triangles or has no positions.
std::optional<MeshPart> readTriangles(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                                      const MeshMaterial& material, int texCoord, VertexBudget& budget);

}  // namespace engine::scene3d
