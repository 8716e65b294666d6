#include "app/Drawing.h"

#include <cstdlib>

#include "platform/backend/BackendError.h"
#include "platform/backend/audio/SdlAudioOutput.h"
#include "platform/backend/draw/SceneDrawing.h"
#include "platform/backend/headless/HeadlessGraphics.h"
#include "platform/backend/interface/InterfaceDrawList.h"
#include "platform/backend/window/WindowBackend.h"
#include "platform/io/Log.h"

namespace guide {

namespace backend = engine::backend;

namespace {

// A picture whose file changed is decoded again when next drawn.
engine::ResourceStore::Listening forgetChangedPictures(engine::ResourceStore& store, backend::PictureCache& pictures) {
  return store.listenForChanges([&pictures](const engine::ResourceId& id) {
    if (id.kind == engine::ResourceKind::Picture) pictures.forget(id.path);
  });
}

}  // namespace

struct HeadlessDrawing::Parts {
  std::unique_ptr<backend::HeadlessGraphics> graphics;
  std::unique_ptr<backend::SceneDrawing> scene;
  std::unique_ptr<backend::InterfaceDrawList> interface;
  std::optional<engine::ResourceStore::Listening> forgetting;
  ~Parts() { scene.reset(); }  // its GL objects go while the context is there
};

HeadlessDrawing::HeadlessDrawing(App& app, std::unique_ptr<Parts> parts) : app_(app), parts_(std::move(parts)) {}
HeadlessDrawing::~HeadlessDrawing() = default;  // the app goes first: it is made before and kept longer

std::unique_ptr<HeadlessDrawing> HeadlessDrawing::attach(App& app) {
  auto parts = std::make_unique<Parts>();
  try {
    const engine::Vector2 size = app.world().screenSize();
    parts->graphics = backend::HeadlessGraphics::create(
        app.store(), backend::PixelSize{static_cast<int>(size.x), static_cast<int>(size.y)});
  } catch (const std::exception& e) {
    engine::log(std::string("No drawing: ") + e.what());
    return nullptr;
  }
  parts->scene = std::make_unique<backend::SceneDrawing>(parts->graphics->renderer());
  parts->graphics->drawSystem().addSource(*parts->scene);
  parts->interface = std::make_unique<backend::InterfaceDrawList>(parts->graphics->renderer().fonts());
  parts->graphics->drawSystem().addSource(*parts->interface);
  parts->forgetting.emplace(forgetChangedPictures(app.store(), parts->graphics->renderer().pictures()));
  app.ui().setTextMeasurer(&parts->interface->measurer());
  app.world().addSystem(&parts->graphics->drawSystem());
  return std::unique_ptr<HeadlessDrawing>(new HeadlessDrawing(app, std::move(parts)));
}

void HeadlessDrawing::setDrawing(bool on) {
  if (on == drawing_) return;
  drawing_ = on;
  if (on) app_.world().addSystem(&parts_->graphics->drawSystem());
  else app_.world().removeSystem(&parts_->graphics->drawSystem());
}

bool HeadlessDrawing::screenshot(const std::filesystem::path& file, std::string& error) {
  return parts_->graphics->screenshot(file, error);
}

bool runInWindow(App& app, std::string& error) {
  // Without a display the video layer may still "open" a window nobody can see (an offscreen or
  // framebuffer driver) and the guide would run unseen forever.
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  std::unique_ptr<backend::WindowBackend> window;
  try {
    window = backend::WindowBackend::open(app.store());
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  backend::SceneDrawing scene(window->renderer());
  window->drawSystem().addSource(scene);
  backend::InterfaceDrawList interface(window->renderer().fonts());
  window->drawSystem().addSource(interface);
  const auto forgetting = forgetChangedPictures(app.store(), window->renderer().pictures());
  app.ui().setTextMeasurer(&interface.measurer());
  app.world().addSystem(&window->drawSystem());
  app.world().setSystem(&window->system());
  backend::SdlAudioOutput speaker;  // opened by the first sound that plays
  app.audio().useOutput(&speaker);
  app.start();
  window->run(app.world());
  app.audio().useOutput(nullptr);
  app.ui().setTextMeasurer(nullptr);
  app.world().removeSystem(&window->drawSystem());
  return true;
}

}  // namespace guide
