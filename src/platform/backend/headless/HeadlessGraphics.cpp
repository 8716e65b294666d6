/*
 * Stands up a hidden GL context, a renderer and a draw system, and saves the renderer's last frame
 * as a PNG. Each part is built on the one before it, and they are torn down in the opposite order.
 */
#include "platform/backend/headless/HeadlessGraphics.h"

#include <SDL.h>

#include "platform/backend/headless/PngFile.h"

namespace engine::backend {

RendererOptions HeadlessGraphics::defaultOptions() {
  RendererOptions options;
  options.pictureMode = PictureLoader::Mode::Immediate;
  return options;
}

std::unique_ptr<HeadlessGraphics> HeadlessGraphics::create(const ResourceStore& store, PixelSize size,
                                                           RendererOptions options) {
  // Headless means no display whatever the environment says.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // If a later step throws, this pointer destroys the half-built object; resetting members that
  // are still null does nothing.
  std::unique_ptr<HeadlessGraphics> g(new HeadlessGraphics());
  ContextOptions context;
  context.title = "Guide (headless)";
  context.size = size;
  context.visible = false;
  context.resizable = false;
  context.vsync = false;
  g->context_ = GlContext::create(context);
  g->renderer_ = std::make_unique<Renderer>(g->context_->gl(), g->context_->flavour(), store, std::move(options));
  g->drawSystem_ = std::make_unique<DrawSystem>(*g->renderer_);
  return g;
}

// The draw system goes first because it was built on the renderer.
HeadlessGraphics::~HeadlessGraphics() {
  // The renderer's GL objects go before their context.
  drawSystem_.reset();
  renderer_.reset();
  context_.reset();
}

bool HeadlessGraphics::screenshot(const std::filesystem::path& file, std::string& error) {
  // Filled in by readFrame, so the read has to come before the write.
  PixelSize size;
  const std::vector<std::uint8_t> rgb = renderer_->readFrame(size);
  return writePng(file, size, rgb, error);
}

}  // namespace engine::backend
