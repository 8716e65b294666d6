#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/backend/text/FontLibrary.h"
#include "platform/backend/text/ShelfPacker.h"

namespace engine::backend {

// Where atlas pixels go: a single-channel texture on the GPU, or memory in tests.
class AtlasSheet {
 public:
  virtual ~AtlasSheet() = default;
  // Coverage rows top first, box.width bytes each; the sheet's row 0 is the first texture row.
  virtual void write(const PackedBox& box, const std::uint8_t* coverage) = 0;
  // Sets the whole sheet to no coverage, so that no glyph of before borders a glyph placed anew.
  virtual void clear() {}
};

struct AtlasGlyph {
  PackedBox box;  // empty for a glyph without pixels, such as a space
  int left = 0;   // bitmap placement from the pen, pixels
  int top = 0;
};

// Glyph bitmaps by face, glyph and pixel size, packed into one sheet. A small opaque corner is
// kept so untextured quads can sample the same texture and join the glyphs' batches.
class GlyphAtlas {
 public:
  static constexpr int kWhiteSize = 4;
  static constexpr int kMaxPixelSize = 256;  // larger text scales these up

  GlyphAtlas(FontLibrary& fonts, AtlasSheet& sheet, int width, int height);

  // Null when the sheet is full: the caller resets the atlas and tries again.
  const AtlasGlyph* find(FontStyle style, std::uint32_t glyph, int pixelSize);
  // Forgets every glyph (their boxes are reused) and clears the sheet; bumps the generation.
  void reset();
  std::uint64_t generation() const { return generation_; }
  std::size_t glyphCount() const { return glyphs_.size(); }
  int width() const { return packer_.width(); }
  int height() const { return packer_.height(); }
  // Texture coordinates of a texel inside the opaque corner.
  Vector2 opaqueTexel() const;

 private:
  void placeOpaqueCorner();

  FontLibrary& fonts_;
  AtlasSheet& sheet_;
  ShelfPacker packer_;
  PackedBox opaque_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::uint64_t generation_ = 0;
};

}  // namespace engine::backend
