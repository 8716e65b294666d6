#pragma once
#include <cstdint>
#include <vector>

#include "platform/backend/gl/GlFunctions.h"
#include "platform/backend/pictures/PixelSize.h"

namespace engine::backend {

// The frame is drawn here, not into the window: it can be read back at any time for a
// screenshot, the same way with a window and without one.
class Framebuffer {
 public:
  explicit Framebuffer(GlFunctions& gl) : gl_(gl) {}
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer();

  // Makes storage of the size when it differs, with a depth buffer only while one is asked for
  // (a 3D view): a frame of the interface alone needs none. Throws BackendError when incomplete.
  void ensureSize(PixelSize size, bool depth);
  bool hasDepth() const { return depth_ != 0; }
  PixelSize size() const { return size_; }
  void bind();
  // Copies the frame into the bound draw framebuffer (0: the window).
  void blitTo(GLuint target, PixelSize targetSize);
  // RGB bytes, rows top first.
  std::vector<std::uint8_t> readRgb();

 private:
  void release();
  void attachDepth(bool depth);
  void checkComplete();

  GlFunctions& gl_;
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
  PixelSize size_{0, 0};
};

}  // namespace engine::backend
