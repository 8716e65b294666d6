/*
 * Owns the GL context, the renderer and the parts that draw through it, saves frames as PNG files
 * and runs the frame loop. Each part is built on the one before it, so the destructor takes them
 * down in reverse.
 */
#include "platform/backend/Backend.h"

#include "platform/backend/pictures/PngFile.h"
#include "platform/core/StartupTimes.h"

namespace engine::backend {

Backend::Backend(const ContextOptions& context, RendererOptions renderer, EarlyParts early)
    : context_(GlContext::create(context)),
      renderer_([&] {
        // The lambda gives the span a scope that ends once the renderer is built, so later members
        // are not timed with it.
        const StartupTimes::Span span(StartupPhase::GlContext);  // shaders, buffers, the glyph sheet
        return std::make_unique<Renderer>(context_->gl(), context_->flavour(), std::move(early.fonts),
                                          std::move(early.pictures), std::move(renderer));
      }()),
      measurer_(std::move(early.measurer)),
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
  // The whole frame runs inside the condition; the loop ends when step returns false.
  while (step(world)) {
  }
}

}  // namespace engine::backend
