#pragma once
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/GlFunctions.h"

namespace engine::backend {

struct SceneContext {
  GlFunctions& gl;
  GlFlavour flavour;
  PixelSize target;  // the framebuffer, bound, cleared, with depth when drawsScene()
};

// The 3D view, drawn into the frame before the interface. The renderer binds its framebuffer,
// clears colour and depth and enables the depth test; afterwards it restores its own state, so a
// pass may leave any state behind.
class ScenePass {
 public:
  virtual ~ScenePass() = default;
  virtual void render(const SceneContext& context) = 0;
  // Whether the next render draws anything: only then does the frame carry a depth buffer.
  virtual bool drawsScene() const = 0;
};

}  // namespace engine::backend
