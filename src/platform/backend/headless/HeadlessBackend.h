#pragma once
#include <memory>

#include "platform/backend/Backend.h"

namespace engine::backend {

// Drawing without a display: SDL's offscreen video driver gives a hidden GL context (EGL with
// Mesa's software rasteriser), the renderer draws the same frames as in a window, and the last
// one can be written as a PNG. Pictures decode before the frame that needs them goes on, so the
// same script gives the same bytes on the same machine. Frames run on the virtual clock, as the
// caller steps them.
class HeadlessBackend : public Backend {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  static RendererOptions defaultOptions();
  // Throws BackendError when no GL context can be made. The store must outlive this.
  static std::unique_ptr<HeadlessBackend> create(const ResourceStore& store, PixelSize size,
                                                 RendererOptions options = defaultOptions());
  // The same on parts made ahead with the same options, at the same size.
  static std::unique_ptr<HeadlessBackend> create(EarlyParts early, RendererOptions options = defaultOptions());

  // One frame of the virtual clock without input; false once the app asked to quit.
  bool step(World& world) override;

 private:
  HeadlessBackend(const ContextOptions& context, RendererOptions options, EarlyParts early)
      : Backend(context, std::move(options), std::move(early)) {}
};

}  // namespace engine::backend
