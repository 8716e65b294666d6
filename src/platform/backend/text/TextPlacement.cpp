/*
 * Places already broken lines in their box with y up, so glyphs come out in line order from the
 * top down. A first pass adds up the line heights, since the top depends on the total; the second
 * finds each line's baseline from its faces, then shapes its pieces.
 */
#include "platform/backend/text/TextPlacement.h"

#include <algorithm>

namespace engine::backend {

PlacedText placeText(TextShaper& shaper, const TextBlock& block) {
  PlacedText out;
  float total = 0;
  for (const BrokenLine& l : block.lines) {
    total += l.height;
    out.contentSize.x = std::max(out.contentSize.x, l.width);
  }
  out.contentSize.y = total;
  const Vector2 box = block.box;
  // Box height 100, total 40 and alignment 0.5 give a top of 70, with 30 left below. A total of
  // 140 gives 120, so 20 spills over either end.
  float top = box.y - block.alignment.y * (box.y - total);
  for (const BrokenLine& l : block.lines) {
    float ascent = 0, natural = 0;
    for (const LinePiece& p : l.pieces) {
      if (p.run >= block.styles.size()) continue;
      const TextStyle& s = block.styles[p.run];
      const FontMetrics m = shaper.metrics(fontStyleOf(s.bold, s.italic));
      ascent = std::max(ascent, m.ascent * s.size);
      natural = std::max(natural, m.lineHeight * s.size);
    }
    PlacedLine line;
    line.height = l.height;
    line.width = l.width;
    line.left = block.alignment.x * (box.x - l.width);
    // Height beyond the faces' own is split evenly above and below: ascent 16, natural 20 and
    // height 30 put the baseline 21 under the top.
    line.baseline = top - ascent - std::max(0.0f, l.height - natural) * 0.5f;
    line.firstGlyph = out.glyphs.size();
    for (const LinePiece& p : l.pieces) {
      if (p.run >= block.styles.size()) continue;
      const TextStyle& s = block.styles[p.run];
      const FontStyle face = fontStyleOf(s.bold, s.italic);
      float pen = line.left + p.x;
      for (const ShapedGlyph& g : shaper.shape(p.text, face)) {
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
