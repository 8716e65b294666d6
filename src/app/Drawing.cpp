#include "app/Drawing.h"

#include <cmath>
#include <exception>

#include "platform/backend/BackendTable.h"

namespace guide {

namespace backend = engine::backend;

std::unique_ptr<Drawing> Drawing::attach(App& app, std::string_view name, std::string& error) {
  const engine::Vector2 screen = app.world().screenSize();
  backend::BackendOptions options;
  options.frameSize = {static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y))};
  try {
    return std::unique_ptr<Drawing>(new Drawing(app, backend::openBackend(name, app.store(), options)));
  } catch (const std::exception& e) {  // no display, no GL context, no font
    error = e.what();
    return nullptr;
  }
}

Drawing::Drawing(App& app, std::unique_ptr<backend::Backend> backend) : app_(app), backend_(std::move(backend)) {
  backend_->drawSystem().addSource(app_.ui());
  app_.ui().setTextMeasurer(&backend_->textMeasurer());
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
  app_.start();
  backend_->run(app_.world());
}

}  // namespace guide
