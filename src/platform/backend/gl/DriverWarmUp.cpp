#include "platform/backend/gl/DriverWarmUp.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

#include "platform/backend/gl/DriverPinning.h"

namespace engine::backend {
namespace {

// Xlib and GLX through the libraries SDL loads for an X11 window, so the engine links neither.
using OpenDisplay = void* (*)(const char*);
using CloseDisplay = int (*)(void*);
using DefaultScreen = int (*)(void*);
using InitThreads = int (*)();
using QueryExtensions = const char* (*)(void*, int);

template <class F>
F symbol(void* library, const char* name) {
  return reinterpret_cast<F>(dlsym(library, name));
}

bool onX11() {
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return display != nullptr && *display != '\0' && (driver == nullptr || std::string_view(driver) == "x11");
}

}  // namespace

std::jthread warmUpGlDrivers() {
  if (!onX11()) return {};
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (x11 == nullptr) return {};
  const auto initThreads = symbol<InitThreads>(x11, "XInitThreads");
  const auto openDisplay = symbol<OpenDisplay>(x11, "XOpenDisplay");
  const auto closeDisplay = symbol<CloseDisplay>(x11, "XCloseDisplay");
  const auto defaultScreen = symbol<DefaultScreen>(x11, "XDefaultScreen");
  // Two threads speak to the X server from here on, each on a connection of its own.
  if (initThreads == nullptr || openDisplay == nullptr || closeDisplay == nullptr || defaultScreen == nullptr ||
      initThreads() == 0)
    return {};
  return std::jthread([=] {
    void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);  // what SDL's X11 video opens for GL
    const auto query = gl != nullptr ? symbol<QueryExtensions>(gl, "glXQueryExtensionsString") : nullptr;
    void* display = query != nullptr ? openDisplay(nullptr) : nullptr;
    if (display == nullptr) return;
    // Asking the screen what it offers picks its GL vendor library, which loads its driver.
    query(display, defaultScreen(display));
    keepGlDriversLoaded();
    closeDisplay(display);
  });
}

}  // namespace engine::backend
