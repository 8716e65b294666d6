#include "app/Drawing.h"

#include <cmath>
#include <exception>

#include "platform/backend/BackendTable.h"

namespace guide {

namespace backend = engine::backend;

namespace {

// Where pictures decode in the background (a window), the first stage is built and laid out
// before the window opens, and its pictures decode while the window and its GL context are made.
// Headless runs start as the caller steps them, so their frames stay the same.
bool startAhead(App& app, const backend::EarlyParts& early) {
  if (early.pictures->mode() != backend::PictureLoader::Mode::Background) return false;
  app.ui().setTextMeasurer(early.measurer.get());
  if (early.localClock) app.world().setLocalClock(early.localClock);
  app.world().setScreenSize({static_cast<float>(early.frameSize.width), static_cast<float>(early.frameSize.height)});
  app.start();
  app.frame();  // the stage is loaded at its end
  app.frame();  // built and laid out
  engine::DrawList list;
  app.ui().collect(app.world(), list);
  early.prefetchPictures(list);
  return true;
}

}  // namespace

std::unique_ptr<Drawing> Drawing::attach(App& app, std::string_view name, std::string& error) {
  const engine::Vector2 screen = app.world().screenSize();
  backend::BackendOptions options;
  options.frameSize = {static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y))};
  try {
    backend::EarlyParts early = backend::prepareBackend(name, app.store(), options);
    const bool started = startAhead(app, early);
    std::unique_ptr<backend::Backend> opened;
    try {
      opened = backend::openBackend(name, std::move(early), options);
    } catch (...) {
      app.ui().setTextMeasurer(nullptr);  // it went with the early parts
      throw;
    }
    std::unique_ptr<Drawing> drawing(new Drawing(app, std::move(opened)));
    drawing->started_ = started;
    return drawing;
  } catch (const std::exception& e) {  // no display, no GL context, no font
    error = e.what();
    return nullptr;
  }
}

Drawing::Drawing(App& app, std::unique_ptr<backend::Backend> backend) : app_(app), backend_(std::move(backend)) {
  backend_->drawSystem().addSource(app_.ui());
  app_.ui().setTextMeasurer(&backend_->textMeasurer());
  app_.ui().setPictureAvailability(&backend_->pictures());
  if (engine::SystemServices* services = backend_->systemServices()) app_.world().setSystem(services);
  if (engine::AudioOutput* speaker = backend_->audioOutput()) app_.audio().useOutput(speaker);
  app_.world().addSystem(&backend_->drawSystem());
  // A picture whose file changed is decoded again when next drawn.
  forgetting_.emplace(
      app_.store().listenForChanges([&pictures = backend_->renderer().pictures()](const engine::ResourceId& id) {
        if (id.kind == engine::ResourceKind::Picture) pictures.forget(id.path);
      }));
}

Drawing::~Drawing() {
  app_.world().removeSystem(&backend_->drawSystem());
  if (backend_->audioOutput() != nullptr) app_.audio().useOutput(nullptr);
  app_.world().setSystem(&app_.system());
  app_.ui().setTextMeasurer(nullptr);
  app_.ui().setPictureAvailability(nullptr);
}

bool Drawing::screenshot(const std::filesystem::path& file, std::string& error) {
  return backend_->screenshot(file, error);
}

void Drawing::setDrawing(bool on) {
  if (on == drawing_) return;
  drawing_ = on;
  if (on) app_.world().addSystem(&backend_->drawSystem());
  else app_.world().removeSystem(&backend_->drawSystem());
}

void Drawing::run() {
  if (!started_) app_.start();
  backend_->run(app_.world());
}

}  // namespace guide
