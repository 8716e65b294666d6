#include <algorithm>
#include <array>
#include <string_view>

#include "navigation/DontDestroy.h"
#include "navigation/Drawables.h"
#include "navigation/LoadData.h"
#include "platform/media/AudioSource.h"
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
      ToggleNarration(caller);
    }
    if (engine::DisplayObject* sound = world.find("Sound"); sound != nullptr && sound->tryGet<DontDestroy>() == nullptr)
      sound->add<DontDestroy>();
    return;
  }
  if (a == "gallery") GalleryPosition(caller);
  if (a == "language") return ChangeLanguage();
  if (a == "url") {
    world.system().openUrl(data.value_or(""));
    return;
  }
  world.loadStage(a);
}

void LoadData::ToggleNarration(engine::ObjectRef caller) {
  engine::World& world = engine::World::current();
  engine::AudioSource* source = world.findFirst<engine::AudioSource>();
  if (source == nullptr) {
    world.createRoot("Sound");
    source = &world.require("Sound").add<engine::AudioSource>();
  }
  auto clip = engine::loadAudioClip(world.store(), data.value_or(""));
  // A path that names no clip starts nothing, but the bar is made all the same.
  if (!clip) engine::log("No sound clip '" + data.value_or("") + "'");
  const bool sameClip = source->clip && clip && source->clip->path == clip->path;
  const bool stop = (source->isPlaying() && sameClip) || (!source->isPlaying() && source->time() != 0 && audioControl);
  if (stop) {
    source->Stop();
    if (engine::DisplayObject* bar = audioControl.get()) {
      bar->setActive(false);
      world.destroy(*bar);
    }
    if (caller) navigation::showPicture(caller->child(0), "ui/Audio");
    return;
  }
  if (engine::DisplayObject* bar = audioControl.get()) world.destroy(*bar);
  MakeNarrationBar();
  source->setTime(0);
  source->clip = clip;
  source->Play();
  if (caller) navigation::showPicture(caller->child(0), "ui/AudioStop");
}

void LoadData::MakeNarrationBar() {
  engine::World& world = engine::World::current();
  engine::DisplayObject& bar = world.instantiate("Prefabs/AudioControl");
  audioControl = bar.ref();
  bar.setParent(&world.require("body"));
  bar.setLocalScale({1, 1, 1});
}

void LoadData::RecreateNarrationBar() {
  engine::World& world = engine::World::current();
  if (const engine::AudioSource* source = world.findFirst<engine::AudioSource>(); source != nullptr && source->isPlaying())
    MakeNarrationBar();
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
