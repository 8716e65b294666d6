#include <algorithm>
#include <array>
#include <string_view>

#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "platform/io/SystemServices.h"
#include "services/MarkerDBHash.h"

namespace {

bool empty(const std::optional<std::string>& s) { return !s || s->empty(); }

}  // namespace

bool LoadData::IsExcludedFromHistory(const std::optional<std::string>& a) {
  static constexpr std::array<std::string_view, 10> excluded{
      "back", "none", "audio", "movetomarker", "togglemapstyle", "goto", "exit", "language", "url", "slova"};
  return a && std::find(excluded.begin(), excluded.end(), *a) != excluded.end();
}

void LoadData::ChangeScene(const std::optional<std::string>& _action, const std::optional<std::string>& _data,
                           engine::ObjectRef caller) {
  lastCaller = caller;
  if (empty(_action)) {
    engine::log("Action is empty!");
    return;
  }
  if (!empty(action) && !IsExcludedFromHistory(_action) && !IsExcludedFromHistory(action))
    Assets::Scripts::Undo::Add(action, data);
  MarkerDBHash::globalProps.reset();
  const auto previousAction = action;
  const auto previousData = data;
  data = _data;
  action = _action;
  engine::World& world = engine::World::current();
  const std::string& a = *action;
  if (a == "back") return BackStep();
  if (a == "none") return engine::log("None!");
  if (a == "exit") return;
  if (a == "audio") {
    // The narration toggle leaves the screen as it is: the state goes back to what it was.
    action = previousAction;
    data = previousData;
    return;
  }
  if (a == "language") return ChangeLanguage();
  if (a == "url") {
    world.system().openUrl(data.value_or(""));
    return;
  }
  world.loadStage(a);
}

void LoadData::BackStep() {
  // The guard releases the lock also when a step fails; the failure goes on to the caller.
  std::lock_guard lock(syncObj);
  engine::log("Back!");
  const Assets::Scripts::UndoItem entry = Assets::Scripts::Undo::Back();
  data = entry.data;
  action = entry.action;
  lastSliderPosition = entry.lastSliderPosition;
  engine::World& world = engine::World::current();
  world.loadStage(action.value_or(""));
  // The load has not happened yet: this is the stage being left. Narration plays on only when
  // leaving the gallery or the model viewer.
  const std::string& leaving = world.activeStage();
  if (leaving != "gallery" && leaving != "model")
    if (engine::DisplayObject* sound = world.find("Sound")) world.destroy(*sound);
}

void LoadData::ChangeLanguage() {
  engine::World::current().preferences().set("language", data.value_or(""));
  language = data;
  ChangeScene("back", "", {});
}

void LoadData::EnablePhysicalBack() {
  if (engine::World::current().input().backKeyDown()) ChangeScene("back", "", {});
}

void LoadData::tick() {
  if (action != "main") EnablePhysicalBack();
}
