/*
 * Toggles a narration on one audio player and keeps its bar in step with it. The clip's path comes
 * from LoadData::data and the bar is remembered in LoadData::audioControl, which is how a later
 * tap finds both again. After a stage load a new bar is made only while the player is playing.
 */
#include "navigation/NarrationToggle.h"

#include "navigation/Drawables.h"
#include "navigation/LoadData.h"
#include "navigation/SettingsLoader.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/media/AudioSource.h"

namespace navigation {

engine::DisplayObject& soundHost() {
  engine::World& world = engine::World::current();
  if (engine::DisplayObject* host = world.find("Sound")) return *host;
  return world.createRoot("Sound");
}

void toggleNarration(engine::ObjectRef caller) {
  engine::World& world = engine::World::current();
  engine::AudioSource* source = world.findFirst<engine::AudioSource>();
  if (source == nullptr) source = &soundHost().add<engine::AudioSource>();
  auto clip = engine::loadAudioClip(world.store(), LoadData::data.value_or(""));
  // A path that names no clip starts nothing, but the bar is made all the same.
  if (!clip) engine::log("No sound clip '" + LoadData::data.value_or("") + "'");
  // Clips are compared by path, not by pointer. With no clip on either side this is false, so a
  // path that names no clip still replaces a playing one.
  const bool sameClip = source->clip && clip && source->clip->path == clip->path;
  // Not playing at a time other than 0 means paused. With its bar still there a tap stops it,
  // whichever clip data names: paused at 12 with a bar stops, at 0 starts.
  const bool stop = (source->isPlaying() && sameClip) || (!source->isPlaying() && source->time() != 0 && LoadData::audioControl);
  if (stop) {
    source->Stop();
    if (engine::DisplayObject* bar = LoadData::audioControl.get()) {
      bar->setActive(false);
      world.destroy(*bar);
    }
    if (caller) showPicture(caller->child(0), "ui/Audio");
    return;
  }
  // The old bar goes before makeNarrationBar overwrites the reference to it, or it would stay on
  // the stage beside the new one.
  if (engine::DisplayObject* bar = LoadData::audioControl.get()) world.destroy(*bar);
  makeNarrationBar();
  source->setTime(0);
  source->clip = clip;
  source->Play();
  if (caller) showPicture(caller->child(0), "ui/AudioStop");
}

void makeNarrationBar() {
  engine::World& world = engine::World::current();
  engine::DisplayObject& bar = world.instantiate("Prefabs/AudioControl");
  LoadData::audioControl = bar.ref();
  bar.setParent(&world.require("body"));
  bar.setLocalScale({1, 1, 1});
  // A bar made by a tap comes after the stage's theme was painted.
  SettingsLoader::PaintWithTheme(bar);
}

void recreateNarrationBar() {
  engine::World& world = engine::World::current();
  if (const engine::AudioSource* source = world.findFirst<engine::AudioSource>(); source != nullptr && source->isPlaying())
    makeNarrationBar();
}

}  // namespace navigation
