#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/TextMeasurer.h"
#include "platform/text/TextRun.h"

namespace engine {

// A text as the engine describes it for drawing: already broken into lines, each piece in the
// style of its run, to be aligned in a box. The backend shapes and places the glyphs.
struct TextBlock {
  std::vector<TextStyle> styles;  // by run, as the pieces name them
  std::vector<BrokenLine> lines;
  Vector2 box{0, 0};        // in the label's own units, origin lower left
  Vector2 alignment{0, 0};  // fraction of the free space before the lines: x from the left, y from the top
};

// The runs broken into lines for a box of that size (wrapped at its width when wrap is on).
TextBlock blockOf(const std::vector<TextRun>& runs, Vector2 box, bool wrap, Vector2 alignment,
                  const TextMeasurer& measurer);

}  // namespace engine
