/*
 * Sets up the backend on SDL's offscreen driver with a hidden window and no vsync, and advances
 * the world by one fixed step per call.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include <SDL.h>

namespace engine::backend {

// With no vsync to wait on, pacing keeps submitted frames from piling up in the driver.
RendererOptions HeadlessBackend::defaultOptions() {
  RendererOptions options;
  options.pictureMode = PictureLoader::Mode::Immediate;
  options.paceFrames = true;
  return options;
}

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(const ResourceStore& store, PixelSize size,
                                                         RendererOptions options) {
  // The parts are opened from the options first, because the next line moves the options away.
  EarlyParts early = EarlyParts::open(store, options, size);
  return create(std::move(early), std::move(options));
}

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(EarlyParts early, RendererOptions options) {
  // Headless means no display whatever the environment says.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  ContextOptions context;
  context.title = "Guide (headless)";
  context.size = early.frameSize;
  context.visible = false;
  context.resizable = false;
  context.vsync = false;
  return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(context, std::move(options), std::move(early)));
}

bool HeadlessBackend::step(World& world) {
  // Sixty steps make one virtual second. The frame runs in full even if the app asks to quit
  // during it.
  world.frame(kFrameSeconds);
  return !world.system().quitRequested();
}

}  // namespace engine::backend
