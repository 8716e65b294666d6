// The action dispatcher: LoadData::ChangeScene and the actions that need no stage of their own.
#include <algorithm>
#include <array>
#include <string_view>

#include "navigation/BackStep.h"
#include "navigation/DontDestroy.h"
#include "navigation/GalleryPosition.h"
#include "navigation/LoadData.h"
#include "navigation/NarrationToggle.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "platform/io/SystemServices.h"
#include "services/MarkerDBHash.h"

namespace {

bool empty(const std::optional<std::string>& s) { return !s || s->empty(); }

void changeLanguage() {
  engine::World::current().preferences().set("language", LoadData::data.value_or(""));
  LoadData::language = LoadData::data;
  LoadData::ChangeScene("back", "", {});
}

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
  if (a == "back") return navigation::backStep();
  if (a == "none") return engine::log("None!");
  if (a == "exit") return;
  if (a == "audio") {
    {
      // The screen is still the one on which the button was tapped, also when the toggle fails.
      struct Restore {
        const std::optional<std::string>& a;
        const std::optional<std::string>& d;
        ~Restore() {
          action = a;
          data = d;
        }
      } restore{previousAction, previousData};
      navigation::toggleNarration(caller);
    }
    if (engine::DisplayObject* sound = world.find("Sound"); sound != nullptr && sound->tryGet<DontDestroy>() == nullptr)
      sound->add<DontDestroy>();
    return;
  }
  if (a == "gallery") navigation::galleryPosition(caller);
  if (a == "language") return changeLanguage();
  if (a == "url") {
    world.system().openUrl(data.value_or(""));
    return;
  }
  world.loadStage(a);
}
