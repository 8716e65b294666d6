/*
 * Wires the engine's parts to one world and steps it frame by frame. The constructor registers the
 * component types, fills the resource store and hands the world its services and systems; start()
 * then asks for the first stage, and frame() moves the clock on by a fixed step.
 */
#include "app/App.h"

#include "app/LiveReload.h"
#include "app/Registration.h"
#include "platform/scene3d/ModelLibrary.h"

#ifndef GUIDE_RESOURCE_DIR
#define GUIDE_RESOURCE_DIR "resources"
#endif

namespace guide {

App::App(const AppOptions& options)
    : options_(options),
      preferences_(std::make_unique<engine::Preferences>(
          options.preferencesInMemory ? std::nullopt
                                      : std::optional(options.preferences.value_or(engine::Preferences::defaultFile())))),
      assets_(store_) {
  registerComponents();
  store_.addRoot(options_.content);
  store_.addRoot(options_.resources.value_or(GUIDE_RESOURCE_DIR));
  world_.setAssets(&assets_);
  world_.setStore(&store_);
  world_.setPreferences(preferences_.get());
  world_.setSystem(&system_);
  world_.setScreenSize(options_.screenSize);
  world_.addSystem(&ui_);
  world_.setAudio(&audio_);
  world_.addSystem(&audio_);
  // A changed resource leaves the asset cache; the second listener also drops the loaded models
  // when the change names a model or no kind.
  forgetting_.push_back(store_.listenForChanges([this](const engine::ResourceId& id) { assets_.forget(id); }));
  forgetting_.push_back(store_.listenForChanges([](const engine::ResourceId& id) {
    if (id.kind == engine::ResourceKind::Model || !id.kind) engine::scene3d::forgetModels();
  }));
  if (options_.watch) {
    liveReload_ = std::make_unique<LiveReload>(store_, assets_, options_.content);
    world_.addSystem(liveReload_.get());
  }
}

App::~App() = default;

void App::start() { world_.loadStage(options_.firstStage); }

void App::frame(const engine::RawInput& input) {
  const engine::Vector2 size = world_.screenSize();
  const bool landscape = system_.orientation == engine::Orientation::LandscapeLeft;
  // With LandscapeLeft asked for, 1080x1920 becomes 1920x1080. A square screen is left out, since
  // it could never match and would be set again every frame.
  if (landscape != (size.x > size.y) && size.x != size.y) world_.setScreenSize({size.y, size.x});
  world_.frame(kFrameSeconds, input);
}

}  // namespace guide
