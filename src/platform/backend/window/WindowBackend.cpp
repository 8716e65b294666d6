#include "platform/backend/window/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "platform/backend/BackendError.h"
#include "platform/backend/gl/DriverWarmUp.h"
#include "platform/backend/window/IdleWait.h"

namespace engine::backend {
namespace {

// A frame after a stall (a dragged window, a breakpoint) counts as this long at most, so time
// based motion does not jump.
constexpr double kLongestFrame = 0.25;
constexpr double kFrame = 1.0 / 60.0;

double seconds(std::uint64_t counterTicks) {
  return static_cast<double>(counterTicks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Window events after which the picture on screen may be gone or out of date.
bool showsAgain(Uint8 windowEvent) {
  return windowEvent == SDL_WINDOWEVENT_EXPOSED || windowEvent == SDL_WINDOWEVENT_SHOWN ||
         windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED;
}

double wallClock() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

EarlyParts WindowBackend::prepare(const ResourceStore& store, const WindowOptions& options) {
  // Without a display the video layer may still "open" a window nobody can see (an offscreen or
  // framebuffer driver) and the guide would run unseen forever.
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
    throw BackendError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  std::jthread driverLoading = warmUpGlDrivers();
  // Where the window's drawable has more pixels than its points (high DPI), the first frame
  // asks for its pictures again at their real size.
  EarlyParts early = EarlyParts::open(store, options.renderer, options.portraitSize);
  early.driverLoading = std::move(driverLoading);
  early.localClock = wallClock;
  return early;
}

std::unique_ptr<WindowBackend> WindowBackend::open(EarlyParts early, WindowOptions options) {
  // The Android back key arrives as a key instead of ending the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  ContextOptions context;
  context.title = options.title;
  context.size = options.portraitSize;
  context.vsync = options.vsync;
  return std::unique_ptr<WindowBackend>(new WindowBackend(context, std::move(options.renderer), std::move(early)));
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
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_WINDOWEVENT && showsAgain(event.window.event)) drawSystem().invalidate();
    input_.handle(event);
  }
  if (input_.quitRequested() || system_.quitRequested()) return false;

  const PixelSize drawable = context().drawableSize();
  input_.setSizes(context().windowSize(), drawable);
  world.setScreenSize({static_cast<float>(drawable.width), static_cast<float>(drawable.height)});

  const std::uint64_t counter = SDL_GetPerformanceCounter();
  double dt = kFrame;
  if (lastCounter_ != 0) dt = std::clamp(seconds(counter - lastCounter_), 0.0, kLongestFrame);
  lastCounter_ = counter;

  lastInput_ = input_.takeFrame();
  world.frame(dt, lastInput_);
  // Only a frame that differs from the one on screen is drawn and shown.
  if (drawSystem().drewLastFrame()) {
    renderer().present(drawable);
    context().swap();
    drawSystem().frameShown();
  }
  if (auto orientation = system_.takeOrientationRequest()) applyOrientation(*orientation);
  system_.reapOpeners();
  if (system_.quitRequested()) return false;

  const double idle = idleWait(world.nextFrameDue(), world.time(), input_.next() == lastInput_);
  if (idle > 0) {
    waitForInput(world, idle);
  } else {
    // Where the display does not pace the swap (no vertical sync, a virtual display, a frame not
    // shown), wait out the rest of the frame rather than spin.
    const double spent = seconds(SDL_GetPerformanceCounter() - counter);
    if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000.0));
  }
  return true;
}

void WindowBackend::waitForInput(World& world, double longest) {
  const std::uint64_t before = SDL_GetPerformanceCounter();
  // Leaves the event in the queue for the next step.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(longest * 1000.0)));
  const std::uint64_t waited = SDL_GetPerformanceCounter() - before;
  world.passIdleTime(seconds(waited));
  // The next frame's own duration leaves the wait out.
  lastCounter_ += waited;
}

}  // namespace engine::backend
