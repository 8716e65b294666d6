#include "platform/draw/TextWindow.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Where the top of the first line lies in the box, as the lines are aligned in it.
float topOfLines(const TextBlock& block, float total) {
  return block.box.y - block.alignment.y * (block.box.y - total);
}

}  // namespace

std::vector<float> lineOffsets(const TextBlock& block) {
  std::vector<float> offsets;
  offsets.reserve(block.lines.size() + 1);
  float total = 0;
  offsets.push_back(0);
  for (const BrokenLine& line : block.lines) offsets.push_back(total += line.height);
  return offsets;
}

std::optional<LineSpan> linesCrossing(const TextBlock& block, const std::vector<float>& offsets, const Corners& corners,
                                      const Rect& area, std::size_t chunk) {
  const Vector2 box = block.box;
  if (!(box.x > 0) || !(box.y > 0) || offsets.size() != block.lines.size() + 1) return std::nullopt;
  const Vector2 ex = (corners[1] - corners[0]) / box.x;
  const Vector2 ey = (corners[3] - corners[0]) / box.y;
  const float det = cross(ex, ey);
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
  // The box's y of a screen point is linear in the point, so over the area it runs between its
  // values at the area's corners.
  float low = INFINITY, high = -INFINITY;
  for (const Vector2& p : cornersOf(area)) {
    const float y = cross(ex, p - corners[0]) / det;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  if (!std::isfinite(low) || !std::isfinite(high)) return std::nullopt;
  // A glyph may reach a little past its line (accents over capitals): a line's height more.
  const auto n = block.lines.size();
  const float margin = n > 0 ? offsets.back() / static_cast<float>(n) : 0.0f;
  low -= margin;
  high += margin;
  // Line i lies between top - offsets[i + 1] and top - offsets[i].
  const float top = topOfLines(block, offsets.back());
  const auto firstAbove = std::upper_bound(offsets.begin() + 1, offsets.end(), top - high);
  const auto pastBelow = std::lower_bound(offsets.begin(), offsets.end() - 1, top - low);
  std::size_t first = static_cast<std::size_t>(firstAbove - (offsets.begin() + 1));
  std::size_t last = static_cast<std::size_t>(pastBelow - offsets.begin());
  if (first >= last) return LineSpan{};
  chunk = std::max<std::size_t>(chunk, 1);
  first = first / chunk * chunk;
  last = std::min(n, (last + chunk - 1) / chunk * chunk);
  return LineSpan{first, last};
}

TextBlock partOf(const TextBlock& block, const std::vector<float>& offsets, LineSpan span) {
  TextBlock part;
  part.styles = block.styles;
  part.lines.assign(block.lines.begin() + static_cast<std::ptrdiff_t>(span.first),
                    block.lines.begin() + static_cast<std::ptrdiff_t>(span.last));
  part.box = {block.box.x, offsets[span.last] - offsets[span.first]};
  part.alignment = {block.alignment.x, 0};
  return part;
}

Corners partCorners(const TextBlock& block, const std::vector<float>& offsets, LineSpan span, const Corners& corners) {
  const float top = topOfLines(block, offsets.back()) - offsets[span.first];
  const float bottom = top - (offsets[span.last] - offsets[span.first]);
  const Vector2 box = block.box;
  return {mapToCorners(corners, box, {0, bottom}), mapToCorners(corners, box, {box.x, bottom}),
          mapToCorners(corners, box, {box.x, top}), mapToCorners(corners, box, {0, top})};
}

}  // namespace engine
