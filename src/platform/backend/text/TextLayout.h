#pragma once
#include <cstdint>
#include <vector>

#include "platform/backend/text/TextShaper.h"
#include "platform/backend/text/TextStyle.h"

namespace engine::backend {

struct PlacedGlyph {
  std::uint32_t glyph = 0;
  FontStyle style = FontStyle::Regular;
  float size = 0;
  Vector2 origin{0, 0};  // pen position on the baseline; box origin lower left, y up
  Color color{0, 0, 0, 1};
};

struct TextLine {
  float baseline = 0;
  float left = 0;    // where the line starts after alignment
  float width = 0;   // without trailing spaces
  float height = 0;
  std::size_t firstGlyph = 0;
  std::size_t glyphCount = 0;
};

// Text placed in its box: glyphs with positions, and the lines they sit on.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  Vector2 contentSize{0, 0};  // the widest line, and every line's height added up
};

// Lays runs out in the box: breaks at "\n" ("\r\n" and "\r" too), and when wrapping at spaces
// where the next word would pass the box's width; a word wider than the box is broken between
// characters. Lines are aligned inside the box; text taller than the box overflows it the way
// the vertical alignment points.
TextLayout layoutText(TextShaper& shaper, const std::vector<StyledRun>& runs, const TextBox& box);

// Size of the laid-out text when wrapped at the width (no wrapping for a width of 0 or less).
Vector2 measureText(TextShaper& shaper, const std::vector<StyledRun>& runs, float width);

}  // namespace engine::backend
