// The action dispatcher: LoadData::ChangeScene and the actions that need no stage of their own.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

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

// What an action changes on its way to a stage, kept to be put back when that stage does not
// read: the visitor stays on the screen showing, which goes on as if the tap had not happened.
struct NavigationBefore {
  std::optional<std::string> action = LoadData::action;
  std::optional<std::string> data = LoadData::data;
  int imageIndex = LoadData::imageIndex;
  float lastSliderPosition = LoadData::lastSliderPosition;
  std::vector<Assets::Scripts::UndoItem> history = Assets::Scripts::Undo::Entries();

  void putBack() const {
    LoadData::action = action;
    LoadData::data = data;
    LoadData::imageIndex = imageIndex;
    LoadData::lastSliderPosition = lastSliderPosition;
    Assets::Scripts::Undo::Replace(history);
  }
};

}  // namespace

bool LoadData::IsExcludedFromHistory(const std::optional<std::string>& a) {
  static constexpr std::array<std::string_view, 10> excluded{
      "back", "none", "audio", "movetomarker", "togglemapstyle", "goto", "exit", "language", "url", "slova"};
  return a && std::find(excluded.begin(), excluded.end(), *a) != excluded.end();
}

void LoadData::ChangeScene(const std::optional<std::string>& _action, const std::optional<std::string>& _data,
                           engine::ObjectRef caller) {
  const NavigationBefore before;
  if (!Dispatch(_action, _data, caller)) before.putBack();
}

bool LoadData::Dispatch(const std::optional<std::string>& _action, const std::optional<std::string>& _data,
                        engine::ObjectRef caller) {
  lastCaller = caller;
  if (empty(_action)) {
    engine::log("Action is empty!");
    return true;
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
  if (a == "none") {
    engine::log("None!");
    return true;
  }
  if (a == "exit") return true;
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
    return true;
  }
  if (a == "gallery") navigation::galleryPosition(caller);
  if (a == "language") {
    // The language is the visitor's choice and stays chosen; the back step rebuilds the screen.
    world.preferences().set("language", data.value_or(""));
    language = data;
    return Dispatch("back", "", {});
  }
  if (a == "url") {
    world.system().openUrl(data.value_or(""));
    return true;
  }
  return world.loadStage(a);
}
