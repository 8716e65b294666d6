#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/draw/Corners.h"
#include "platform/draw/TextBlock.h"

namespace engine {

// A run of whole lines of a block, [first, last).
struct LineSpan {
  std::size_t first = 0;
  std::size_t last = 0;
  bool empty() const { return last <= first; }
  friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// The height of the lines before each line, and of all of them last (one more than the lines).
std::vector<float> lineOffsets(const TextBlock& block);

// The lines of a block whose band crosses the area (screen pixels, widened by a line's height)
// while the block's box lies on the corners, in whole chunks of that many lines so that a scroll
// of a few pixels keeps the same span. None when the box cannot be mapped back (no size, or
// folded flat).
std::optional<LineSpan> linesCrossing(const TextBlock& block, const std::vector<float>& offsets, const Corners& corners,
                                      const Rect& area, std::size_t chunk);

// Those lines as a block of their own, whose box is exactly their height.
TextBlock partOf(const TextBlock& block, const std::vector<float>& offsets, LineSpan span);
// Where the part's box lies while the whole block's lies on the corners: every glyph lands where
// it would in the whole block.
Corners partCorners(const TextBlock& block, const std::vector<float>& offsets, LineSpan span, const Corners& corners);

}  // namespace engine
