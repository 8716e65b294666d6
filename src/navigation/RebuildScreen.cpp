/*
 * Reloads the active stage by name and carries the scroll position of "slider" over the load in
 * LoadData::lastSliderPosition, which the loader's set-up applies and then zeroes.
 */
#include "navigation/RebuildScreen.h"

#include "navigation/LoadData.h"
#include "platform/core/World.h"

namespace navigation {

bool rebuildScreen() {
  engine::World& world = engine::World::current();
  const std::string stage = world.activeStage();
  if (stage.empty()) return false;
  const float before = LoadData::lastSliderPosition;
  if (engine::DisplayObject* slider = world.find("slider"); slider != nullptr && slider->hasRect())
    LoadData::lastSliderPosition = slider->rect().anchoredPosition.y;
  if (world.loadStage(stage)) return true;
  // No load will use up the saved position, so the earlier value returns.
  LoadData::lastSliderPosition = before;
  return false;
}

}  // namespace navigation
