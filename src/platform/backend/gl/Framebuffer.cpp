/*
 * Owns an off-screen frame: a colour buffer, and a combined depth and stencil buffer when asked
 * for. ensureSize comes first and either keeps the storage or rebuilds it; bind, blitTo and
 * readRgb then work on what it left. A GL name of 0 means the object does not exist, which
 * release, hasDepth and readRgb rely on.
 */
#include "platform/backend/gl/Framebuffer.h"

#include <cstring>
#include <string>

namespace engine::backend {

Framebuffer::~Framebuffer() { release(); }

void Framebuffer::release() {
  if (framebuffer_ != 0) gl_.DeleteFramebuffers(1, &framebuffer_);
  if (colour_ != 0) gl_.DeleteRenderbuffers(1, &colour_);
  if (depth_ != 0) gl_.DeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  size_ = {0, 0};
}

void Framebuffer::ensureSize(PixelSize size, bool depth) {
  // With the size unchanged the colour buffer and its contents stay, and only the depth buffer is
  // added or dropped.
  if (size == size_ && framebuffer_ != 0) {
    if (depth != hasDepth()) attachDepth(depth);
    return;
  }
  release();
  // Checked after release, so a refused size leaves the object empty, not holding the old frame.
  if (size.width <= 0 || size.height <= 0) throw BackendError("frame size must be positive");
  gl_.GenFramebuffers(1, &framebuffer_);
  gl_.GenRenderbuffers(1, &colour_);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, colour_);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  // Must be set before attachDepth, which sizes its buffer from size_; attachments of different
  // sizes would not match.
  size_ = size;
  if (depth) attachDepth(true);
  checkComplete();
  // New storage has undefined contents, so it starts as opaque black.
  gl_.ClearColor(0, 0, 0, 1);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Call it only when the wanted state differs from hasDepth(): adding overwrites depth_ without
// deleting a buffer already there.
void Framebuffer::attachDepth(bool depth) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (!depth) {
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    gl_.DeleteRenderbuffers(1, &depth_);
    depth_ = 0;
    return;
  }
  gl_.GenRenderbuffers(1, &depth_);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.width, size_.height);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  checkComplete();
}

void Framebuffer::checkComplete() {
  const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return;
  // Releasing before the throw resets size_ and the names, so a later ensureSize of the same size
  // builds anew and does not take the early return.
  release();
  throw BackendError("frame buffer incomplete (" + std::to_string(status) + ")");
}

void Framebuffer::bind() {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl_.Viewport(0, 0, size_.width, size_.height);
}

void Framebuffer::blitTo(GLuint target, PixelSize targetSize) {
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // The scissor test also limits blits, so a clip left from drawing would cut the copy.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.BlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, targetSize.width, targetSize.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // Binds for both reading and drawing again, so later calls do not land in the target.
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Reads four channels, a format OpenGL ES always accepts for such a buffer, then drops alpha.
// Returns an empty vector before the first ensureSize.
std::vector<std::uint8_t> Framebuffer::readRgb() {
  const auto w = static_cast<std::size_t>(size_.width), h = static_cast<std::size_t>(size_.height);
  std::vector<std::uint8_t> rgba(w * h * 4);
  if (framebuffer_ == 0) return {};
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL rows run bottom up; pictures top down.
  std::vector<std::uint8_t> rgb(w * h * 3);
  // With three rows, output row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* src = rgba.data() + (h - 1 - y) * w * 4;
    std::uint8_t* dst = rgb.data() + y * w * 3;
    for (std::size_t x = 0; x < w; ++x) std::memcpy(dst + x * 3, src + x * 4, 3);
  }
  return rgb;
}

}  // namespace engine::backend
