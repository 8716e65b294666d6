/*
 * Lays children out in cells of one size, one axis per call. Measuring reports the minimum and
 * preferred size along an axis; placing derives columns and rows from the actual size and sets
 * each child's position and size on that axis. With the Flexible constraint the height depends on
 * how many columns fit the width, so ownSize must hold the final width before the vertical axis is
 * measured.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int ceilDiv(int a, int b) { return b <= 0 ? a : a / b + (a % b != 0 ? 1 : 0); }

// There is one gap fewer than cells: 3 cells of 100 with gaps of 10 span 320.
float span(int count, float cell, float gap) {
  return count <= 0 ? 0.0f : static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
}

}  // namespace

int GridLayoutGroup::fitting(int axis, float available) const {
  const auto a = static_cast<glm::length_t>(axis);
  const float step = cellSize[a] + spacing[a];
  // Written as a negation so that a NaN step also ends here, as does a zero one that would divide
  // by zero.
  if (!(step > 0)) return 1;
  // The last cell has no gap after it, so one spacing is added: 320 with cells of 100 and gaps of
  // 10 gives 330 / 110, or 3. The 0.001 keeps rounding from losing a cell that fits exactly.
  const double n = std::floor((available - padding.along(axis) + spacing[a] + 0.001) / step);
  if (!std::isfinite(n)) return 1;
  // The limit is applied before the conversion, since a double beyond the range of int has no
  // defined result.
  return static_cast<int>(std::clamp(n, 1.0, 1e6));
}

GridLayoutGroup::Cells GridLayoutGroup::cells(int count, Vector2 ownSize) const {
  Cells c;
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      c.columns = fixedCount();
      c.rows = std::max(1, ceilDiv(count, c.columns));
      break;
    case GridConstraint::FixedRowCount:
      c.rows = fixedCount();
      c.columns = std::max(1, ceilDiv(count, c.rows));
      break;
    case GridConstraint::Flexible:
      c.columns = fitting(0, ownSize.x);
      c.rows = fitting(1, ownSize.y);
      break;
  }
  return c;
}

LayoutSizes GridLayoutGroup::measure(int axis, std::span<const LayoutChild> children, Vector2 ownSize) const {
  const int n = static_cast<int>(children.size());
  int minCount = 1, preferredCount = 1;
  if (axis == 0) {
    if (constraint == GridConstraint::FixedColumnCount) {
      minCount = preferredCount = fixedCount();
    } else if (constraint == GridConstraint::FixedRowCount) {
      minCount = preferredCount = std::max(1, ceilDiv(n, fixedCount()));
    } else {
      // Prefers a nearly square grid: 7 children ask for 3 columns. The minimum stays at one
      // column.
      preferredCount = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
    }
  } else {
    if (constraint == GridConstraint::FixedColumnCount) {
      minCount = std::max(1, ceilDiv(n, fixedCount()));
    } else if (constraint == GridConstraint::FixedRowCount) {
      minCount = fixedCount();
    } else {
      minCount = std::max(1, ceilDiv(n, fitting(0, ownSize.x)));
    }
    preferredCount = minCount;
  }
  const auto a = static_cast<glm::length_t>(axis);
  LayoutSizes s;
  s.min = padding.along(axis) + span(minCount, cellSize[a], spacing[a]);
  s.preferred = std::max(s.min, padding.along(axis) + span(preferredCount, cellSize[a], spacing[a]));
  return s;
}

void GridLayoutGroup::place(int axis, std::span<LayoutChild> children, Vector2 ownSize) const {
  const int n = static_cast<int>(children.size());
  // Besides saving work, this keeps the clamps below valid, as their upper bound must not fall
  // under 1.
  if (n == 0) return;
  const Cells c = cells(n, ownSize);
  const bool rowsFirst = startAxis == GridAxis::Horizontal;
  const int perLine = rowsFirst ? c.columns : c.rows;
  int columns = 0, rows = 0;
  if (rowsFirst) {
    // Only cells in use count for the alignment: 3 children in a grid of 5 columns are aligned as
    // a block 3 wide, while perLine stays 5.
    columns = std::clamp(c.columns, 1, n);
    rows = std::clamp(c.rows, 1, ceilDiv(n, perLine));
  } else {
    rows = std::clamp(c.rows, 1, n);
    columns = std::clamp(c.columns, 1, ceilDiv(n, perLine));
  }
  const auto a = static_cast<glm::length_t>(axis);
  const float required = span(axis == 0 ? columns : rows, cellSize[a], spacing[a]);
  const float start = startOffset(axis, required, ownSize[a]);
  for (int i = 0; i < n; ++i) {
    // With 3 per line, child 5 is at 2 along and 1 across: column 2 of row 1 when rows fill first,
    // row 2 of column 1 otherwise.
    const int along = i % perLine, across = i / perLine;
    const int column = rowsFirst ? along : across;
    const int row = rowsFirst ? across : along;
    const int index = axis == 0 ? column : row;
    setChildAlongAxis(*children[static_cast<std::size_t>(i)].rect, axis,
                      start + (cellSize[a] + spacing[a]) * static_cast<float>(index), cellSize[a]);
  }
}

}  // namespace engine
