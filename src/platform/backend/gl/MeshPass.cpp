/*
 * Draws the meshes of a SceneView and keeps their GPU buffers from frame to frame. render first
 * frees the buffers of meshes whose data is gone, then has upload find or make the buffers of each
 * mesh in the view. Opaque and masked parts are drawn at once, while blended ones wait in blended_
 * for a second round. meshes_ is keyed by the data's address and holds weak references, so it
 * keeps no mesh data alive. The view must stay unchanged through render, since blended_ points
 * into it.
 */
#include "platform/backend/gl/MeshPass.h"

#include <algorithm>
#include <cstddef>

namespace engine::backend {
namespace {

// Repeat leaves the switch for the shared return, which also covers a value outside the enum.
GLint glWrap(scene3d::TextureWrap w) {
  switch (w) {
    case scene3d::TextureWrap::ClampToEdge: return GL_CLAMP_TO_EDGE;
    case scene3d::TextureWrap::MirroredRepeat: return GL_MIRRORED_REPEAT;
    case scene3d::TextureWrap::Repeat: break;
  }
  return GL_REPEAT;
}

// While a buffer is bound, GL takes the pointer argument of VertexAttribPointer as a byte offset
// into that buffer.
const void* byteOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

MeshPass::MeshPass(GlFunctions& gl, GlFlavour flavour, PictureCache& pictures)
    : gl_(gl), pictures_(pictures), program_(gl, flavour) {}

MeshPass::~MeshPass() {
  for (auto& [key, mesh] : meshes_) release(mesh);
}

// Clearing the parts lets upload fill the same entry again without the old names being deleted
// twice. Taking the entry out of meshes_ is left to the caller.
void MeshPass::release(GpuMesh& mesh) {
  for (GpuPart& p : mesh.parts) {
    gl_.DeleteVertexArrays(1, &p.vertexArray);
    gl_.DeleteBuffers(1, &p.vertices);
    gl_.DeleteBuffers(1, &p.indices);
  }
  mesh.parts.clear();
}

void MeshPass::releaseUnused() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.data.expired()) {
      release(it->second);
      // erase gives back the next iterator; the erased one may not be advanced.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

// The returned reference stays good while further meshes are added, because an unordered_map does
// not move its elements when it grows. The part pointers in blended_ depend on that.
const MeshPass::GpuMesh& MeshPass::upload(const std::shared_ptr<const scene3d::MeshData>& data) {
  // A new entry starts with an empty weak_ptr, which counts as expired, so first use and a reused
  // address take the same path below.
  GpuMesh& mesh = meshes_[data.get()];
  if (!mesh.data.expired()) return mesh;
  release(mesh);  // a mesh gone and another made at the same address
  mesh.data = data;
  constexpr auto stride = static_cast<GLsizei>(sizeof(scene3d::MeshVertex));
  for (const scene3d::MeshPart& part : data->parts) {
    GpuPart p;
    p.indexCount = static_cast<GLsizei>(part.indices.size());
    gl_.GenVertexArrays(1, &p.vertexArray);
    gl_.GenBuffers(1, &p.vertices);
    gl_.GenBuffers(1, &p.indices);
    // The vertex array must be bound first: it records the index buffer and the attribute layout,
    // so draw needs to bind nothing else for the geometry.
    gl_.BindVertexArray(p.vertexArray);
    gl_.BindBuffer(GL_ARRAY_BUFFER, p.vertices);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.vertices.size() * sizeof(scene3d::MeshVertex)),
                   part.vertices.data(), GL_STATIC_DRAW);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.indices);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.indices.size() * sizeof(std::uint32_t)),
                   part.indices.data(), GL_STATIC_DRAW);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(scene3d::MeshVertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(scene3d::MeshVertex, normal)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(scene3d::MeshVertex, uv)));
    gl_.EnableVertexAttribArray(3);
    // Normalised bytes: 255 reaches the shader as 1.0.
    gl_.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, byteOffset(offsetof(scene3d::MeshVertex, color)));
    mesh.parts.push_back(p);
  }
  // Unbound so that a later index buffer binding cannot change the last part's vertex array.
  gl_.BindVertexArray(0);
  return mesh;
}

void MeshPass::draw(const Matrix4& viewProjection, const Matrix4& world, const scene3d::MeshPart& part,
                    const GpuPart& gpu) {
  if (gpu.indexCount == 0) return;
  const scene3d::MeshMaterial& m = part.material;
  const glm::mat3 linear(world);
  // The inverse transpose keeps normals perpendicular to a surface that is scaled unevenly: a
  // scale of (2, 1, 1) multiplies them by (0.5, 1, 1). The fragment shader restores their length.
  program_.setPlacement(viewProjection * world, glm::transpose(glm::inverse(linear)));
  bool textured = false;
  if (const auto& picture = m.baseColorPicture) {
    // This pointer aims at the encoded bytes but shares ownership of the whole picture, so nothing
    // is copied and the bytes live as long as someone holds it.
    const std::shared_ptr<const std::string> bytes(picture, &picture->encoded);
    const PictureLookup found = pictures_.acquire(picture->key, kPictureLimit, bytes);
    if (found.texture) {
      gl_.ActiveTexture(GL_TEXTURE0);
      gl_.BindTexture(GL_TEXTURE_2D, found.texture->texture);
      // Wrap modes belong to the texture, and parts with the same picture key may want different
      // ones, so they are set for each draw.
      gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(m.wrapS));
      gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(m.wrapT));
      textured = true;
    }
  }
  program_.setSurface({m.baseColor, m.emissive, textured, m.unlit,
                       m.alphaMode == scene3d::AlphaMode::Mask ? m.alphaCutoff : -1.0f});
  if (m.doubleSided) {
    gl_.Disable(GL_CULL_FACE);
  } else {
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(GL_BACK);
    // A mirroring placement turns the winding round.
    gl_.FrontFace(glm::determinant(linear) < 0 ? GL_CW : GL_CCW);
  }
  gl_.BindVertexArray(gpu.vertexArray);
  gl_.DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<std::size_t>(gpu.indexCount) / 3;
}

void MeshPass::render(const SceneContext&) {
  // Reset before the early return, so a frame without a camera reports no draws.
  stats_ = {};
  releaseUnused();
  if (view_ == nullptr || !view_->hasCamera) return;
  const scene3d::SceneView& v = *view_;
  const Color bg = v.background;
  // Colours in the target are premultiplied: a red of 1 at alpha 0.5 clears to 0.5.
  gl_.ClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LEQUAL);
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
  program_.use({v.light.towardLight, v.light.color, v.light.ambient});
  const Matrix4 viewProjection = v.projection * v.view;
  blended_.clear();
  for (const scene3d::SceneView::Mesh& mesh : v.meshes) {
    const GpuMesh& gpu = upload(mesh.data);
    for (std::size_t i = 0; i < mesh.data->parts.size(); ++i) {
      const scene3d::MeshPart& part = mesh.data->parts[i];
      if (part.material.alphaMode == scene3d::AlphaMode::Blend) {
        const Vector3 centre = Vector3(v.view * mesh.world * glm::vec4(mesh.data->bounds.center(), 1.0f));
        blended_.push_back({centre.z, &mesh.world, &part, &gpu.parts[i]});
        continue;
      }
      draw(viewProjection, mesh.world, part, gpu.parts[i]);
    }
  }
  if (!blended_.empty()) {
    std::stable_sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) { return a.depth > b.depth; });
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended parts are still hidden by nearer opaque ones, but write no depth, so they do not cut
    // out each other.
    gl_.DepthMask(GL_FALSE);
    for (const Blended& b : blended_) draw(viewProjection, *b.world, *b.part, *b.gpu);
    gl_.DepthMask(GL_TRUE);
  }
  gl_.BindVertexArray(0);
  // draw sets culling and winding part by part, so they are put back for whatever is drawn next.
  gl_.Disable(GL_CULL_FACE);
  gl_.FrontFace(GL_CCW);
  stats_.meshesOnGpu = meshes_.size();
}

}  // namespace engine::backend
