#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/backend/text/FontStyle.h"
#include "platform/core/Math.h"

namespace engine::backend {

// One glyph of shaped text; lengths are in ems (multiply by the font size).
struct ShapedGlyph {
  std::uint32_t glyph = 0;    // index in the face
  std::uint32_t cluster = 0;  // byte offset of its characters in the shaped text
  float advance = 0;
  Vector2 offset{0, 0};
};

// Vertical metrics of a face, in ems. Lines are lineHeight apart; the baseline is ascent below
// the top of its line.
struct FontMetrics {
  float ascent = 0.8f;
  float descent = 0.2f;
  float lineHeight = 1.0f;
};

// Turns text into positioned glyphs. The layout works against this so it can be tested without
// font files; FontLibrary is the real one.
class TextShaper {
 public:
  virtual ~TextShaper() = default;
  // The result stays valid until the next call.
  virtual const std::vector<ShapedGlyph>& shape(std::string_view utf8, FontStyle style) = 0;
  virtual FontMetrics metrics(FontStyle style) const = 0;
};

}  // namespace engine::backend
