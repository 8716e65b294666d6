#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/World.h"
#include "platform/io/FileAssets.h"
#include "platform/io/Preferences.h"
#include "platform/io/ResourceStore.h"
#include "platform/io/SystemServices.h"
#include "platform/media/AudioSystem.h"
#include "platform/ui/UiSystem.h"

namespace guide {

class LiveReload;

struct AppOptions {
  std::filesystem::path content = "content";
  std::optional<std::filesystem::path> resources;  // the app's own; built-in folder when none
  std::optional<std::filesystem::path> preferences;
  bool preferencesInMemory = false;  // for tools that open screens no visitor sees: no file is written
  engine::Vector2 screenSize{1080, 1920};
  std::string firstStage = "main";
  // Watch the content folder: a screen whose files change is built again (see LiveReload).
  bool watch = false;
};

// The guide: engine, resource store, preferences and system services put together, with every
// component type registered. Headless unless a backend drives it: sound then follows the frame
// clock.
class App {
 public:
  // Throws std::runtime_error when the content folder is to be watched and cannot be.
  explicit App(const AppOptions& options);
  ~App();

  engine::World& world() { return world_; }
  engine::ResourceStore& store() { return store_; }
  engine::FileAssets& assets() { return assets_; }
  engine::Preferences& preferences() { return *preferences_; }
  engine::RecordingSystemServices& system() { return system_; }
  engine::UiSystem& ui() { return ui_; }
  engine::AudioSystem& audio() { return audio_; }

  // Asks for the first stage; it is built at the end of the next frame.
  void start();
  // One frame of the virtual clock (60 frames a second). The screen turns first if the app asked
  // for the other orientation: its width and height swap, as a phone's do.
  void frame(const engine::RawInput& input = {});
  static constexpr double kFrameSeconds = 1.0 / 60.0;

 private:
  AppOptions options_;
  engine::ResourceStore store_;
  std::unique_ptr<engine::Preferences> preferences_;
  engine::RecordingSystemServices system_;
  engine::FileAssets assets_;
  std::vector<engine::ResourceStore::Listening> forgetting_;  // what the app's own caches forget on a change
  engine::UiSystem ui_;
  engine::AudioSystem audio_;  // outlives the world, whose players hand their voices back to it
  std::unique_ptr<LiveReload> liveReload_;
  engine::World world_;
};

// Registers every component type of the guide with the registry, and installs the sound decoding
// its players use (once per process).
void registerComponents();

}  // namespace guide
