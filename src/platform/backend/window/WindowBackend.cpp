#include "platform/backend/window/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace engine::backend {
namespace {

// A frame after a stall (a dragged window, a breakpoint) counts as this long at most, so time
// based motion does not jump.
constexpr double kLongestFrame = 0.25;
constexpr double kFrame = 1.0 / 60.0;

double wallClock() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::open(const ResourceStore& store, WindowOptions options) {
  // The Android back key arrives as a key instead of ending the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  std::unique_ptr<WindowBackend> b(new WindowBackend());
  ContextOptions context;
  context.title = options.title;
  context.size = options.portraitSize;
  context.vsync = options.vsync;
  b->context_ = GlContext::create(context);
  b->renderer_ =
      std::make_unique<Renderer>(b->context_->gl(), b->context_->flavour(), store, std::move(options.renderer));
  b->drawSystem_ = std::make_unique<DrawSystem>(*b->renderer_);
  return b;
}

WindowBackend::~WindowBackend() {
  drawSystem_.reset();
  renderer_.reset();
  context_.reset();
}

void WindowBackend::applyOrientation(Orientation orientation) {
  const PixelSize now = context_->windowSize();
  const int longSide = std::max(now.width, now.height), shortSide = std::min(now.width, now.height);
  context_->setWindowSize(orientation == Orientation::Portrait ? PixelSize{shortSide, longSide}
                                                               : PixelSize{longSide, shortSide});
}

void WindowBackend::run(World& world) {
  world.setLocalClock(wallClock);
  lastCounter_ = 0;
  while (step(world)) {
  }
}

bool WindowBackend::step(World& world) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) input_.handle(event);
  if (input_.quitRequested() || system_.quitRequested()) return false;
  if (auto orientation = system_.takeOrientationRequest()) applyOrientation(*orientation);

  const PixelSize drawable = context_->drawableSize();
  input_.setSizes(context_->windowSize(), drawable);
  world.setScreenSize({static_cast<float>(drawable.width), static_cast<float>(drawable.height)});

  const std::uint64_t counter = SDL_GetPerformanceCounter();
  double dt = kFrame;
  if (lastCounter_ != 0)
    dt = std::clamp(static_cast<double>(counter - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency()),
                    0.0, kLongestFrame);
  lastCounter_ = counter;

  world.frame(dt, input_.takeFrame());
  renderer_->present(drawable);
  context_->swap();
  // Where the display does not pace the swap (no vertical sync, a virtual display), wait out the
  // rest of the frame rather than spin.
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - counter) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000.0));
  system_.reapOpeners();
  return !system_.quitRequested();
}

}  // namespace engine::backend
