/*
 * Makes 2D textures and wraps them for the glyph sheet and the picture cache. AtlasTexture owns
 * one single-channel texture for its whole life and clears it by writing zeros over all of it.
 * GlPictureUploader hands out RGBA texture names and keeps no record of them, so its caller must
 * give each back to release. Both createTexture and AtlasTexture::write leave their texture bound
 * on the active unit.
 */
#include "platform/backend/gl/GlTextures.h"

#include <vector>

namespace engine::backend {

GLuint createTexture(GlFunctions& gl, PixelSize size, bool singleChannel, const void* data) {
  GLuint name = 0;
  gl.GenTextures(1, &name);
  gl.BindTexture(GL_TEXTURE_2D, name);
  // Rows are packed without padding. At GL's default alignment of 4, a one-channel row 5 pixels
  // wide would be read as 8 bytes.
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> zeros;
  // TexImage2D with a null pointer leaves the contents undefined, so real zeros are passed: 2 by 3
  // pixels take 6 bytes for one channel and 24 for RGBA. The vector is declared outside this block
  // because data points into it until the upload.
  if (data == nullptr) {
    const std::size_t pixels = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    zeros.assign(pixels * (singleChannel ? 1 : 4), 0);
    data = zeros.data();
  }
  if (singleChannel) {
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width, size.height, 0, GL_RED, GL_UNSIGNED_BYTE, data);
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      gl.TexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  } else {
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
  }
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

AtlasTexture::AtlasTexture(GlFunctions& gl, PixelSize size)
    : gl_(gl), size_(size), name_(createTexture(gl, size, true, nullptr)) {}

AtlasTexture::~AtlasTexture() { gl_.DeleteTextures(1, &name_); }

void AtlasTexture::write(const PackedBox& box, const std::uint8_t* coverage) {
  // For an empty box coverage is never read.
  if (box.width <= 0 || box.height <= 0) return;
  gl_.BindTexture(GL_TEXTURE_2D, name_);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexSubImage2D(GL_TEXTURE_2D, 0, box.x, box.y, box.width, box.height, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

void AtlasTexture::clear() {
  const std::vector<std::uint8_t> none(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height), 0);
  write({0, 0, size_.width, size_.height}, none.data());
}

TextureName GlPictureUploader::upload(const DecodedPicture& picture) {
  return createTexture(gl_, picture.size, false, picture.rgba.data());
}

void GlPictureUploader::release(TextureName texture) { gl_.DeleteTextures(1, &texture); }

void GlPictureUploader::settle() { gl_.Finish(); }

}  // namespace engine::backend
