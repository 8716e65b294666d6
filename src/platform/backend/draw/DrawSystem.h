#pragma once
#include <vector>

#include "platform/core/World.h"
#include "platform/draw/DrawListSource.h"

namespace engine::backend {

class Renderer;

// The drawing step of the frame: collects the draw list from its sources, in the order they were
// added (the interface's is the app's UiSystem), and has the renderer draw it at the world's
// screen size.
class DrawSystem : public FrameSystem {
 public:
  explicit DrawSystem(Renderer& renderer) : renderer_(renderer) {}
  // Not owned: a source must outlive the system or be removed.
  void addSource(DrawListSource& source) { sources_.push_back(&source); }
  void removeSource(DrawListSource& source) { std::erase(sources_, &source); }

  void draw(World& world) override;
  // The list of the last frame, for tests and tools.
  const DrawList& lastList() const { return list_; }

 private:
  Renderer& renderer_;
  std::vector<DrawListSource*> sources_;
  DrawList list_;
};

}  // namespace engine::backend
