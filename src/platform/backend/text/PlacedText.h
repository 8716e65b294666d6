#pragma once
#include <cstdint>
#include <vector>

#include "platform/backend/text/FontStyle.h"
#include "platform/core/Math.h"

namespace engine::backend {

struct PlacedGlyph {
  std::uint32_t glyph = 0;
  FontStyle style = FontStyle::Regular;
  float size = 0;
  Vector2 origin{0, 0};  // pen position on the baseline; box origin lower left, y up
  Color color{0, 0, 0, 1};
};

struct PlacedLine {
  float baseline = 0;
  float left = 0;  // where the line starts after alignment
  float width = 0;
  float height = 0;
  std::size_t firstGlyph = 0;
  std::size_t glyphCount = 0;
};

// A text block's glyphs placed in its box, and the lines they sit on.
struct PlacedText {
  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedLine> lines;
  Vector2 contentSize{0, 0};  // the widest line, and every line's height added up
};

}  // namespace engine::backend
