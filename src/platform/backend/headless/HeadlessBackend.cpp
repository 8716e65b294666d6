#include "platform/backend/headless/HeadlessBackend.h"

#include <SDL.h>

namespace engine::backend {

RendererOptions HeadlessBackend::defaultOptions() {
  RendererOptions options;
  options.pictureMode = PictureLoader::Mode::Immediate;
  return options;
}

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(const ResourceStore& store, PixelSize size,
                                                         RendererOptions options) {
  // Headless means no display whatever the environment says.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  ContextOptions context;
  context.title = "Guide (headless)";
  context.size = size;
  context.visible = false;
  context.resizable = false;
  context.vsync = false;
  return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(store, context, std::move(options)));
}

bool HeadlessBackend::step(World& world) {
  world.frame(kFrameSeconds);
  return !world.system().quitRequested();
}

}  // namespace engine::backend
