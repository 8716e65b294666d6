#include "navigation/BackStep.h"

#include <mutex>

#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"

namespace navigation {

bool backStep() {
  // The guard releases the lock also when a step fails; the failure goes on to the caller.
  std::lock_guard lock(LoadData::syncObj);
  engine::log("Back!");
  const Assets::Scripts::UndoItem entry = Assets::Scripts::Undo::Back();
  LoadData::data = entry.data;
  LoadData::action = entry.action;
  LoadData::lastSliderPosition = entry.lastSliderPosition;
  engine::World& world = engine::World::current();
  if (!world.loadStage(LoadData::action.value_or(""))) return false;
  // The load has not happened yet: this is the stage being left. Narration plays on only when
  // leaving the gallery or the model viewer.
  const std::string& leaving = world.activeStage();
  if (leaving != "gallery" && leaving != "model")
    if (engine::DisplayObject* sound = world.find("Sound")) world.destroy(*sound);
  return true;
}

}  // namespace navigation
