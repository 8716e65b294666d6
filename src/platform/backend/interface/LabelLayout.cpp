/*
 * Turns lines that are already broken into positioned glyphs, in box coordinates with y pointing
 * up. It first sums the lines to align the block, then goes down line by line, finding the
 * baseline before shaping the pieces onto it.
 */
#include "platform/backend/interface/LabelLayout.h"

#include <algorithm>

namespace engine::backend {

TextLayout placeLines(FontLibrary& fonts, const std::vector<engine::TextRun>& runs,
                      const std::vector<engine::TextLine>& lines, Vector2 box, TextAnchor alignment) {
  TextLayout out;
  float total = 0;
  for (const engine::TextLine& l : lines) {
    total += l.height;
    out.contentSize.x = std::max(out.contentSize.x, l.width);
  }
  out.contentSize.y = total;
  const float ax = alignmentOnAxis(alignment, 0), ay = alignmentOnAxis(alignment, 1);
  // With a box 100 high, lines totalling 40 and ay 0.5, the first line's top is at 70. Lines
  // taller than the box give a negative difference and spill over its edges.
  float top = box.y - ay * (box.y - total);
  for (const engine::TextLine& l : lines) {
    // The largest ascent and natural height on the line count, so pieces of mixed sizes share one
    // baseline.
    float ascent = 0, natural = 0;
    for (const engine::TextPiece& p : l.pieces) {
      if (p.run >= runs.size()) continue;
      const engine::TextStyle& s = runs[p.run].style;
      const FontMetrics m = fonts.metrics(fontStyleOf(s.bold, s.italic));
      ascent = std::max(ascent, m.ascent * s.size);
      natural = std::max(natural, m.lineHeight * s.size);
    }
    TextLine line;
    line.height = l.height;
    line.width = l.width;
    line.left = ax * (box.x - l.width);
    line.baseline = top - ascent - std::max(0.0f, l.height - natural) * 0.5f;
    line.firstGlyph = out.glyphs.size();
    for (const engine::TextPiece& p : l.pieces) {
      if (p.run >= runs.size()) continue;
      const engine::TextStyle& s = runs[p.run].style;
      const FontStyle face = fontStyleOf(s.bold, s.italic);
      // The pen restarts at each piece's measured x, so advances do not add up across pieces.
      float pen = line.left + p.x;
      for (const ShapedGlyph& g : fonts.shape(p.text, face)) {
        out.glyphs.push_back({g.glyph, face, s.size, Vector2(pen, line.baseline) + g.offset * s.size, s.color});
        pen += g.advance * s.size;
      }
    }
    line.glyphCount = out.glyphs.size() - line.firstGlyph;
    out.lines.push_back(line);
    top -= l.height;
  }
  return out;
}

}  // namespace engine::backend
