/*
 * Turns one glTF primitive into a MeshPart of vertices and triangle indices. Attributes are read
 * into flat float arrays, each checked to match the number of positions, and the indices are
 * checked against that number before vertexAt uses them as subscripts. The triangle modes are then
 * reduced to plain triples. With normals in the file the vertices stay shared; without them each
 * triangle gets its own. Mirroring into our space comes last, on positions and normals alike.
 */
#include "platform/scene3d/GltfGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "platform/scene3d/GltfAccessors.h"
#include "platform/scene3d/GltfSpace.h"
#include "platform/scene3d/TinyGltf.h"

namespace engine::scene3d {
namespace {

std::optional<int> attribute(const tinygltf::Primitive& p, const std::string& name) {
  auto it = p.attributes.find(name);
  if (it == p.attributes.end()) return std::nullopt;
  return it->second;
}

// An attribute's values, one set a position; none when the primitive lacks it.
std::vector<float> vertexValues(const tinygltf::Model& model, const tinygltf::Primitive& p, const std::string& name,
                                int components, std::size_t vertices) {
  const auto accessor = attribute(p, name);
  if (!accessor) return {};
  std::vector<float> values = readFloats(model, *accessor, components, name);
  // For 4 positions NORMAL must hold 12 floats; 9 would be reported as 3 values for 4 positions.
  if (values.size() != vertices * static_cast<std::size_t>(components))
    throw GltfProblem(name + " has " + std::to_string(values.size() / static_cast<std::size_t>(components)) +
                      " values for " + std::to_string(vertices) + " positions");
  if (!allFinite(values)) throw GltfProblem(name + " holds values that are not finite");
  return values;
}

// Triangles as index triples, from any of the three triangle modes.
std::vector<std::uint32_t> triangles(int mode, const std::vector<std::uint32_t>& in) {
  std::vector<std::uint32_t> out;
  const std::size_t n = in.size();
  if (mode == TINYGLTF_MODE_TRIANGLES) {
    // Leftover indices that make no whole triangle are dropped: 7 indices keep the first 6.
    out.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n - n % 3));
  } else if (mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
    // Every second triangle swaps its first two corners to keep the winding: 0 1 2 3 gives 0 1 2
    // and 2 1 3.
    for (std::size_t i = 0; i + 2 < n; ++i) {
      if (i % 2 == 0) out.insert(out.end(), {in[i], in[i + 1], in[i + 2]});
      else out.insert(out.end(), {in[i + 1], in[i], in[i + 2]});
    }
  } else {  // fan
    // The first index is the shared corner, put last: 0 1 2 3 gives 1 2 0 and 2 3 0.
    for (std::size_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {in[i], in[i + 1], in[0]});
  }
  return out;
}

}  // namespace

void VertexBudget::spend(std::size_t n) {
  // The sum runs on over every primitive given the same budget. Reaching the limit exactly is
  // allowed.
  used += n;
  if (used > limit) throw GltfProblem("it has more than the " + std::to_string(limit) + " vertices a model may have");
}

std::optional<MeshPart> readTriangles(const tinygltf::Model& model, const tinygltf::Primitive& p,
                                    const MeshMaterial& material, int texCoord, VertexBudget& budget) {
  // A negative mode means that the file named none, and triangles are the format's default.
  const int mode = p.mode < 0 ? TINYGLTF_MODE_TRIANGLES : p.mode;
  const auto positionAccessor = attribute(p, "POSITION");
  if ((mode != TINYGLTF_MODE_TRIANGLES && mode != TINYGLTF_MODE_TRIANGLE_STRIP && mode != TINYGLTF_MODE_TRIANGLE_FAN) ||
      !positionAccessor)
    return std::nullopt;
  const std::size_t n = accessorCount(model, *positionAccessor);
  const std::vector<float> positions = vertexValues(model, p, "POSITION", 3, n);
  const std::vector<float> normals = vertexValues(model, p, "NORMAL", 3, n);
  const std::vector<float> uvs = vertexValues(model, p, "TEXCOORD_" + std::to_string(texCoord), 2, n);
  std::vector<float> colors;
  int colorComponents = 4;
  if (const auto c = attribute(p, "COLOR_0")) {
    colorComponents = componentsOf(model, *c, {3, 4}, "COLOR_0");
    colors = vertexValues(model, p, "COLOR_0", colorComponents, n);
  }

  std::vector<std::uint32_t> order;
  if (p.indices >= 0) {
    order = readIndices(model, p.indices);
    // vertexAt does not check its subscripts, so each index has to be proved smaller than n here.
    for (std::uint32_t i : order)
      if (i >= n) throw GltfProblem("index " + std::to_string(i) + " is past the " + std::to_string(n) + " positions");
  } else {
    order.resize(n);
    std::iota(order.begin(), order.end(), 0u);
  }
  const std::vector<std::uint32_t> tris = triangles(mode, order);

  auto vertexAt = [&](std::uint32_t i) {
    MeshVertex v;
    v.position = {positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]};
    if (!normals.empty()) v.normal = {normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]};
    if (!uvs.empty()) v.uv = {uvs[i * 2], uvs[i * 2 + 1]};
    if (!colors.empty()) {
      const auto k = static_cast<std::size_t>(colorComponents);
      // Clamping first keeps the result within a byte: 0.5 becomes 127.5 and rounds to 128, and
      // 1.2 becomes 255. With three components the fourth keeps the default of MeshVertex.
      for (std::size_t c = 0; c < k; ++c)
        v.color[c] = static_cast<std::uint8_t>(std::lround(std::clamp(colors[i * k + c], 0.0f, 1.0f) * 255.0f));
    }
    return v;
  };

  MeshPart out;
  out.material = material;
  if (normals.empty()) {
    // Flat shading, as the format asks: every triangle gets its own three vertices.
    budget.spend(tris.size());
    // A square of 4 positions and 6 indices costs 6 vertices here, but 4 when it has normals.
    out.vertices.reserve(tris.size());
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      MeshVertex a = vertexAt(tris[t]), b = vertexAt(tris[t + 1]), c = vertexAt(tris[t + 2]);
      Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
      const float length = glm::length(normal);
      // A triangle without area has no direction to divide out, so it gets a fixed unit normal
      // instead of a NaN.
      normal = length > 0 && std::isfinite(length) ? normal / length : Vector3(0, 0, 1);
      a.normal = b.normal = c.normal = normal;
      out.vertices.insert(out.vertices.end(), {a, b, c});
    }
    out.indices.resize(out.vertices.size());
    std::iota(out.indices.begin(), out.indices.end(), 0u);
  } else {
    budget.spend(n);
    out.vertices.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) out.vertices.push_back(vertexAt(i));
    out.indices = tris;
  }
  for (MeshVertex& v : out.vertices) {
    v.position = mirrored(v.position);
    v.normal = mirrored(v.normal);
  }
  return out;
}

}  // namespace engine::scene3d
