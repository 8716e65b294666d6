#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/draw/DrawSystem.h"
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/Renderer.h"
#include "platform/backend/window/DesktopSystemServices.h"
#include "platform/backend/window/InputTranslator.h"

namespace engine::backend {

struct WindowOptions {
  std::string title = "Guide";
  PixelSize portraitSize{540, 960};  // window points, a phone's aspect
  bool vsync = true;
  RendererOptions renderer;
};

// The app in a desktop window: a resizable, high-DPI aware portrait window with a GL context,
// SDL events turned into the engine's raw input, and the frame loop on the wall clock, paced by
// the display's vertical sync. A landscape request swaps the window's sides.
class WindowBackend {
 public:
  // Throws BackendError when no window or GL context can be made. The store must outlive this.
  static std::unique_ptr<WindowBackend> open(const ResourceStore& store, WindowOptions options = {});
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;
  ~WindowBackend();

  // Add to the world: world.addSystem(&backend.drawSystem()); world.setSystem(&backend.system()).
  DrawSystem& drawSystem() { return *drawSystem_; }
  DesktopSystemServices& system() { return system_; }
  Renderer& renderer() { return *renderer_; }
  GlContext& context() { return *context_; }

  // Runs frames until the window is closed or the app asks to quit.
  void run(World& world);
  // One frame: events, the world's frame, the picture on screen. False when the loop should end.
  bool step(World& world);

 private:
  WindowBackend() = default;
  void applyOrientation(Orientation orientation);

  std::unique_ptr<GlContext> context_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<DrawSystem> drawSystem_;
  DesktopSystemServices system_;
  InputTranslator input_;
  std::uint64_t lastCounter_ = 0;
};

}  // namespace engine::backend
