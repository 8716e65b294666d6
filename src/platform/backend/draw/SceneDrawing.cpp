/*
 * Refills one view on each collect; the pass holds that view's address, so it is set once and
 * needs no handing over per frame.
 */
#include "platform/backend/draw/SceneDrawing.h"

#include "platform/backend/gl/Renderer.h"
#include "platform/core/World.h"

namespace engine::backend {

SceneDrawing::SceneDrawing(Renderer& renderer)
    : renderer_(renderer), pass_(renderer.gl(), renderer.flavour(), renderer.pictures()) {
  pass_.setView(&view_);
  renderer_.setScenePass(&pass_);
}

// Detaches before pass_ is destroyed, so the renderer keeps no pointer to it.
SceneDrawing::~SceneDrawing() { renderer_.setScenePass(nullptr); }

void SceneDrawing::collect(const World& world, DrawList&) {
  const Vector2 screen = world.screenSize();
  scene3d::collectSceneView(world, screen.y > 0 ? screen.x / screen.y : 1.0f, view_);
}

}  // namespace engine::backend
