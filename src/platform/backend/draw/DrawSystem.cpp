#include "platform/backend/draw/DrawSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/gl/Renderer.h"
#include "platform/core/StartupTimes.h"

namespace engine::backend {

void DrawSystem::draw(World& world) {
  list_.clear();
  for (DrawListSource* source : sources_) source->collect(world, list_);
  const Vector2 screen = world.screenSize();
  auto side = [](float v) { return std::isfinite(v) ? std::clamp(static_cast<int>(std::lround(v)), 1, 16384) : 1; };
  renderer_.render(list_, {side(screen.x), side(screen.y)});
  drewStage_ = !world.activeStage().empty();
  if (!shownByBackend_) frameShown();
}

void DrawSystem::frameShown() const {
  StartupTimes::process().frameShown(drewStage_, renderer_.stats().picturesWaiting > 0);
}

}  // namespace engine::backend
