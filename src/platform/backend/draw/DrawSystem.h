#pragma once
#include <vector>

#include "platform/backend/draw/DrawList.h"
#include "platform/core/World.h"

namespace engine::backend {

class Renderer;

// Turns what the world holds into draw commands, such as the interface components' glue.
class DrawListSource {
 public:
  virtual ~DrawListSource() = default;
  virtual void collect(const World& world, DrawList& list) = 0;
};

// The drawing step of the frame: collects the draw list from its sources, in the order they were
// added, and has the renderer draw it at the world's screen size.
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
