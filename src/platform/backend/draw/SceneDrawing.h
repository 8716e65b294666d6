#pragma once
#include "platform/backend/gl/MeshPass.h"
#include "platform/draw/DrawListSource.h"
#include "platform/scene3d/SceneView.h"

namespace engine::backend {

class Renderer;

// The 3D view in the frame: each drawing step takes the world's 3D view and has the renderer draw
// it, before the interface and with depth, into the same frame. Add it to the draw system as a
// source; it attaches itself to the renderer as its scene pass for as long as it lives.
class SceneDrawing : public DrawListSource {
 public:
  explicit SceneDrawing(Renderer& renderer);
  SceneDrawing(const SceneDrawing&) = delete;
  SceneDrawing& operator=(const SceneDrawing&) = delete;
  ~SceneDrawing() override;

  void collect(const World& world, DrawList& list) override;
  bool changedSinceDrawn() const override { return view_ != shown_; }
  void drawn() override { shown_ = view_; }

 private:
  Renderer& renderer_;
  MeshPass pass_;
  scene3d::SceneView view_;
  scene3d::SceneView shown_;  // the view of the frame last drawn
};

}  // namespace engine::backend
