#pragma once
#include <memory>
#include <string>

#include "platform/backend/gl/GlFunctions.h"
#include "platform/backend/pictures/PixelSize.h"

struct SDL_Window;

namespace engine::backend {

enum class GlFlavour { Es30, Core33 };

struct ContextOptions {
  std::string title = "Guide";
  PixelSize size{540, 960};  // window points; the drawable may have more pixels on high-DPI screens
  bool visible = true;
  bool resizable = true;
  bool vsync = true;
  // Try desktop OpenGL 3.3 core before OpenGL ES 3.0, for a machine whose ES driver misbehaves.
  bool desktopGlFirst = false;
};

// An SDL window with a GL context current on the calling thread: OpenGL ES 3.0, or desktop
// OpenGL 3.3 core where no ES driver is there. Owns SDL's video subsystem while it lives.
class GlContext {
 public:
  // Throws BackendError when no window or context can be made.
  static std::unique_ptr<GlContext> create(const ContextOptions& options);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* window() const { return window_; }
  GlFunctions& gl() { return gl_; }
  GlFlavour flavour() const { return flavour_; }
  PixelSize windowSize() const;
  PixelSize drawableSize() const;
  void setWindowSize(PixelSize size);
  void swap();
  // "OpenGL ES 3.2 Mesa ..." and the renderer's name, for the log.
  std::string description() const;

 private:
  GlContext() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlFunctions gl_;
  GlFlavour flavour_ = GlFlavour::Es30;
};

}  // namespace engine::backend
