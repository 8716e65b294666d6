#include "platform/backend/Backend.h"

#include "platform/backend/pictures/PngFile.h"

namespace engine::backend {

Backend::Backend(const ResourceStore& store, const ContextOptions& context, RendererOptions renderer)
    : context_(GlContext::create(context)),
      renderer_(std::make_unique<Renderer>(context_->gl(), context_->flavour(), store, std::move(renderer))),
      measurer_(std::make_unique<FontTextMeasurer>(renderer_->fonts())),
      scene_(std::make_unique<SceneDrawing>(*renderer_)),
      drawSystem_(std::make_unique<DrawSystem>(*renderer_)) {
  drawSystem_->addSource(*scene_);
}

Backend::~Backend() {
  // GL objects go before their context.
  drawSystem_.reset();
  scene_.reset();
  measurer_.reset();
  renderer_.reset();
  context_.reset();
}

bool Backend::screenshot(const std::filesystem::path& file, std::string& error) {
  PixelSize size;
  const std::vector<std::uint8_t> rgb = renderer_->readFrame(size);
  return writePng(file, size, rgb, error);
}

void Backend::run(World& world) {
  while (step(world)) {
  }
}

}  // namespace engine::backend
