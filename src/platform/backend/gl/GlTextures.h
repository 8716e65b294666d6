#pragma once
#include <cstdint>

#include "platform/backend/gl/GlFunctions.h"
#include "platform/backend/pictures/PictureCache.h"
#include "platform/backend/text/GlyphAtlas.h"

namespace engine::backend {

// A linear-filtered, edge-clamped texture; rows top first. Null data leaves it zeroed.
GLuint createTexture(GlFunctions& gl, PixelSize size, bool singleChannel, const void* data);

// The glyph sheet on the GPU: one channel, read as (c, c, c, c) so coverage is a premultiplied
// white that the vertex colour tints.
class AtlasTexture : public AtlasSheet {
 public:
  AtlasTexture(GlFunctions& gl, PixelSize size);
  AtlasTexture(const AtlasTexture&) = delete;
  AtlasTexture& operator=(const AtlasTexture&) = delete;
  ~AtlasTexture() override;

  void write(const PackedBox& box, const std::uint8_t* coverage) override;
  void clear() override;
  GLuint name() const { return name_; }

 private:
  GlFunctions& gl_;
  PixelSize size_;
  GLuint name_ = 0;
};

class GlPictureUploader : public TextureUploader {
 public:
  explicit GlPictureUploader(GlFunctions& gl) : gl_(gl) {}
  TextureName upload(const DecodedPicture& picture) override;
  void release(TextureName texture) override;
  void settle() override;

 private:
  GlFunctions& gl_;
};

}  // namespace engine::backend
