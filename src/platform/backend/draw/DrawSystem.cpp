/*
 * Draws one frame: the sources fill a list, a check against the last drawn frame decides whether
 * to go on, and the renderer then draws that list. Two lists take turns, so the one last drawn
 * stays whole for the next comparison. The size and counters stored after a draw are what the next
 * check reads.
 */
#include "platform/backend/draw/DrawSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/gl/Renderer.h"
#include "platform/core/StartupTimes.h"

namespace engine::backend {

void DrawSystem::draw(World& world) {
  DrawList& list = lists_[current_];
  list.clear();
  for (DrawListSource* source : sources_) source->collect(world, list);
  const Vector2 screen = world.screenSize();
  // A side that is NaN, infinite or rounds below 1 becomes 1: 0.3 gives 1, 1080.4 gives 1080.
  auto side = [](float v) { return std::isfinite(v) ? std::clamp(static_cast<int>(std::lround(v)), 1, 16384) : 1; };
  const PixelSize size{side(screen.x), side(screen.y)};
  if (redraw_ == Redraw::OnChange) renderer_.pictures().takeFinished();
  drew_ = redraw_ == Redraw::EveryFrame || changedSinceDrawn(list, size);
  // Leaving here keeps current_ as it is, so the next frame refills this same list and is still
  // compared with the one last drawn.
  if (!drew_) return;
  renderer_.render(list, size);
  drewStage_ = !world.activeStage().empty();
  if (!shownByBackend_) frameShown();
  for (DrawListSource* source : sources_) source->drawn();
  mustDraw_ = false;
  drawnSize_ = size;
  drawnPictureOutcomes_ = renderer_.pictures().outcomes();
  drawnStreamChanges_ = renderer_.streamChanges();
  current_ = 1 - current_;
}

void DrawSystem::frameShown() const {
  StartupTimes::process().frameShown(drewStage_, renderer_.stats().picturesWaiting > 0);
}

bool DrawSystem::changedSinceDrawn(const DrawList& list, PixelSize size) const {
  return mustDraw_ || size != drawnSize_ || renderer_.pictures().outcomes() != drawnPictureOutcomes_ ||
         renderer_.streamChanges() != drawnStreamChanges_ || list != lists_[1 - current_] ||
         std::any_of(sources_.begin(), sources_.end(), [](const DrawListSource* s) { return s->changedSinceDrawn(); });
}

bool DrawSystem::wantsNextFrame(const World&) const { return drew_ || renderer_.pictures().decoding(); }

}  // namespace engine::backend
