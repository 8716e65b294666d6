#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/backend/gl/MeshProgram.h"
#include "platform/backend/gl/ScenePass.h"
#include "platform/backend/pictures/PictureCache.h"
#include "platform/scene3d/SceneView.h"

namespace engine::backend {

struct MeshPassStats {
  std::size_t drawCalls = 0;
  std::size_t triangles = 0;
  std::size_t meshesOnGpu = 0;
};

// Draws a frame's 3D view with depth: opaque and cut-out parts first, then blended ones from far
// to near. Geometry goes to the GPU the first time it is drawn and stays there while its data
// lives; pictures come through the picture cache and its budget.
class MeshPass : public ScenePass {
 public:
  // The largest side a model's picture is decoded to: plenty for a phone's screen, a quarter of
  // the picture budget at most.
  static constexpr PixelSize kPictureLimit{1024, 1024};

  MeshPass(GlFunctions& gl, GlFlavour flavour, PictureCache& pictures);
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;
  ~MeshPass() override;

  // What the next render draws; not owned, and read only while rendering (null: nothing).
  void setView(const scene3d::SceneView* view) { view_ = view; }
  void render(const SceneContext& context) override;
  bool drawsScene() const override { return view_ != nullptr && view_->hasCamera; }
  const MeshPassStats& stats() const { return stats_; }

 private:
  struct GpuPart {
    GLuint vertexArray = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  struct GpuMesh {
    std::weak_ptr<const scene3d::MeshData> data;
    std::vector<GpuPart> parts;
  };
  struct Blended {
    float depth;
    const Matrix4* world;
    const scene3d::MeshPart* part;
    const GpuPart* gpu;
  };

  const GpuMesh& upload(const std::shared_ptr<const scene3d::MeshData>& data);
  void release(GpuMesh& mesh);
  void releaseUnused();
  void draw(const Matrix4& viewProjection, const Matrix4& world, const scene3d::MeshPart& part, const GpuPart& gpu);

  GlFunctions& gl_;
  PictureCache& pictures_;
  MeshProgram program_;
  const scene3d::SceneView* view_ = nullptr;
  std::unordered_map<const scene3d::MeshData*, GpuMesh> meshes_;
  std::vector<Blended> blended_;
  MeshPassStats stats_;
};

}  // namespace engine::backend
