#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/backend/pictures/PixelSize.h"
#include "platform/core/World.h"
#include "platform/draw/DrawListSource.h"

namespace engine::backend {

class Renderer;

// The drawing step of the frame: collects the draw list from its sources, in the order they were
// added (the interface's is the app's UiSystem), and has the renderer draw it at the world's
// screen size.
//
// Headless, every frame is drawn. In a window only a frame whose picture would differ from the
// one last drawn is: its list, the 3D view, the frame's size, a picture that came back from its
// decoder or a stream texture that changed since then. Comparing what the frame would draw, not
// flags set where things change, means no kind of change can be missed.
class DrawSystem : public FrameSystem {
 public:
  enum class Redraw { EveryFrame, OnChange };

  explicit DrawSystem(Renderer& renderer) : renderer_(renderer) {}
  // Not owned: a source must outlive the system or be removed.
  void addSource(DrawListSource& source) { sources_.push_back(&source); }
  void removeSource(DrawListSource& source) { std::erase(sources_, &source); }

  void setRedraw(Redraw redraw) { redraw_ = redraw; }
  // The next frame is drawn whatever it holds (the window showed again or lost its picture).
  void invalidate() { mustDraw_ = true; }

  void draw(World& world) override;
  // Tells the start-up times that the frame just drawn is on screen (see StartupTimes). Where
  // the backend shows frames itself (a window's swap), it calls this then, after turning the
  // call at the end of draw off.
  void frameShown() const;
  void setShownByBackend(bool byBackend) { shownByBackend_ = byBackend; }
  // After a drawn frame (what moved may go on moving) and while pictures are being decoded.
  bool wantsNextFrame(const World& world) const override;
  bool drewLastFrame() const { return drew_; }
  // The list of the last frame, for tests and tools.
  const DrawList& lastList() const { return lists_[drew_ ? 1 - current_ : current_]; }

 private:
  bool changedSinceDrawn(const DrawList& list, PixelSize size) const;

  Renderer& renderer_;
  std::vector<DrawListSource*> sources_;
  Redraw redraw_ = Redraw::EveryFrame;
  // The frame's list is collected into lists_[current_]; the other is the one last drawn.
  std::array<DrawList, 2> lists_;
  std::size_t current_ = 0;
  bool mustDraw_ = true;
  bool drew_ = false;
  PixelSize drawnSize_;
  std::uint64_t drawnPictureOutcomes_ = 0;
  std::uint64_t drawnStreamChanges_ = 0;
  bool shownByBackend_ = false;
  bool drewStage_ = false;  // the last frame drawn had a stage loaded
};

}  // namespace engine::backend
