#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row (startAxis Horizontal) or column by column.
// The constraint fixes the number of columns or rows; Flexible fits as many as the width allows.
class GridLayoutGroup : public LayoutGroup {
 public:
  static constexpr const char* kTypeName = "GridLayoutGroup";

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  LayoutSizes measure(int axis, std::span<const LayoutChild> children, Vector2 ownSize) const override;
  void place(int axis, std::span<LayoutChild> children, Vector2 ownSize) const override;

 private:
  struct Cells {
    int columns = 1;
    int rows = 1;
  };
  // Columns and rows that hold count children inside ownSize.
  Cells cells(int count, Vector2 ownSize) const;
  int fitting(int axis, float available) const;
  int fixedCount() const { return constraintCount > 0 ? constraintCount : 1; }
};

}  // namespace engine
