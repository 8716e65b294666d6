/*
 * Rasterizes a glyph when it is first asked for, packs it into the sheet and remembers its place
 * by style, pixel size and glyph index. When packing fails the caller must reset, which drops the
 * remembered places and invalidates pointers handed out before.
 */
#include "platform/backend/text/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace engine::backend {

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, AtlasSheet& sheet, int width, int height)
    : fonts_(fonts), sheet_(sheet), packer_(width, height) {
  placeOpaqueCorner();
}

void GlyphAtlas::placeOpaqueCorner() {
  opaque_ = packer_.place(kWhiteSize, kWhiteSize).value_or(PackedBox{});
  const std::vector<std::uint8_t> full(kWhiteSize * kWhiteSize, 255);
  if (opaque_.width > 0) sheet_.write(opaque_, full.data());
}

Vector2 GlyphAtlas::opaqueTexel() const {
  // The middle of the 4 by 4 corner, so filtering blends only opaque texels: at x 0 in a 512 wide
  // sheet, 2 / 512.
  return {(static_cast<float>(opaque_.x) + kWhiteSize * 0.5f) / static_cast<float>(packer_.width()),
          (static_cast<float>(opaque_.y) + kWhiteSize * 0.5f) / static_cast<float>(packer_.height())};
}

void GlyphAtlas::reset() {
  glyphs_.clear();
  packer_.reset();
  sheet_.clear();
  ++generation_;
  // Comes last, since the packer must be empty and the sheet cleared before the corner is written.
  placeOpaqueCorner();
}

const AtlasGlyph* GlyphAtlas::find(FontStyle style, std::uint32_t glyph, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The clamped size stays below 2^16, so the three fields cannot overlap.
  const std::uint64_t key =
      (static_cast<std::uint64_t>(style) << 48) | (static_cast<std::uint64_t>(pixelSize) << 32) | glyph;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  const GlyphBitmap bitmap = fonts_.rasterize(style, glyph, pixelSize);
  AtlasGlyph placed;
  placed.left = bitmap.left;
  placed.top = bitmap.top;
  if (bitmap.width > 0 && bitmap.height > 0) {
    const auto box = packer_.place(bitmap.width, bitmap.height);
    if (!box) return nullptr;
    placed.box = *box;
    sheet_.write(*box, bitmap.coverage.data());
  }
  return &glyphs_.emplace(key, placed).first->second;
}

}  // namespace engine::backend
