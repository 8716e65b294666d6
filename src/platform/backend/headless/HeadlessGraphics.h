#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/draw/DrawSystem.h"
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/Renderer.h"

namespace engine::backend {

// Drawing without a display: SDL's offscreen video driver gives a hidden GL context (EGL with
// Mesa's software rasteriser), the renderer draws the same frames as in a window, and the last
// one can be written as a PNG. Pictures decode before the frame that needs them goes on, so the
// same script gives the same bytes on the same machine.
class HeadlessGraphics {
 public:
  static RendererOptions defaultOptions();
  // Throws BackendError when no GL context can be made. The store must outlive this.
  static std::unique_ptr<HeadlessGraphics> create(const ResourceStore& store, PixelSize size,
                                                  RendererOptions options = defaultOptions());
  HeadlessGraphics(const HeadlessGraphics&) = delete;
  HeadlessGraphics& operator=(const HeadlessGraphics&) = delete;
  ~HeadlessGraphics();

  // Add to the world: world.addSystem(&graphics.drawSystem()).
  DrawSystem& drawSystem() { return *drawSystem_; }
  Renderer& renderer() { return *renderer_; }
  GlContext& context() { return *context_; }

  // Blocks until no picture is being decoded (only matters with background decoding; draw a
  // frame afterwards to show them).
  void waitIdle() { renderer_->pictureLoader().waitIdle(); }
  // Writes the last drawn frame; false with the reason in error when it cannot.
  bool screenshot(const std::filesystem::path& file, std::string& error);

 private:
  HeadlessGraphics() = default;

  std::unique_ptr<GlContext> context_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<DrawSystem> drawSystem_;
};

}  // namespace engine::backend
