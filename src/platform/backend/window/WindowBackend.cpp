#include "platform/backend/window/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/backend/BackendError.h"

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
  // Without a display the video layer may still "open" a window nobody can see (an offscreen or
  // framebuffer driver) and the guide would run unseen forever.
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
    throw BackendError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // The Android back key arrives as a key instead of ending the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  ContextOptions context;
  context.title = options.title;
  context.size = options.portraitSize;
  context.vsync = options.vsync;
  return std::unique_ptr<WindowBackend>(new WindowBackend(store, context, std::move(options.renderer)));
}

void WindowBackend::applyOrientation(Orientation orientation) {
  const PixelSize now = context().windowSize();
  const int longSide = std::max(now.width, now.height), shortSide = std::min(now.width, now.height);
  context().setWindowSize(orientation == Orientation::Portrait ? PixelSize{shortSide, longSide}
                                                               : PixelSize{longSide, shortSide});
}

void WindowBackend::run(World& world) {
  world.setLocalClock(wallClock);
  lastCounter_ = 0;
  Backend::run(world);
}

bool WindowBackend::step(World& world) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) input_.handle(event);
  if (input_.quitRequested() || system_.quitRequested()) return false;
  if (auto orientation = system_.takeOrientationRequest()) applyOrientation(*orientation);

  const PixelSize drawable = context().drawableSize();
  input_.setSizes(context().windowSize(), drawable);
  world.setScreenSize({static_cast<float>(drawable.width), static_cast<float>(drawable.height)});

  const std::uint64_t counter = SDL_GetPerformanceCounter();
  double dt = kFrame;
  if (lastCounter_ != 0)
    dt = std::clamp(static_cast<double>(counter - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency()),
                    0.0, kLongestFrame);
  lastCounter_ = counter;

  world.frame(dt, input_.takeFrame());
  renderer().present(drawable);
  context().swap();
  // Where the display does not pace the swap (no vertical sync, a virtual display), wait out the
  // rest of the frame rather than spin.
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - counter) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000.0));
  system_.reapOpeners();
  return !system_.quitRequested();
}

}  // namespace engine::backend
