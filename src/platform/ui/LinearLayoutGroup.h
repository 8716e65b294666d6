#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children in one row or one column, in child order, with spacing between them. With
// childControl* the group sets the children's sizes from their layout sizes; otherwise they keep
// their own. With childForceExpand* every child takes a share of spare space.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  // A child that shows no picture anywhere takes no room and no spacing: it is squashed to no
  // size along the group's axis, where its rectangle holds no pointer either, and the others
  // close up (a bar of icon buttons of which the screen uses only some). A group that skips
  // children should control their sizes along its axis, so that a child gets its size back once
  // it shows a picture.
  bool skipChildrenWithoutPicture = false;

  LayoutSizes childSizes(int axis, LayoutSizes own, float currentSize) const override;
  LayoutSizes measure(int axis, std::span<const LayoutChild> children, Vector2 ownSize) const override;
  void place(int axis, std::span<LayoutChild> children, Vector2 ownSize) const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool isMainAxis(int axis) const { return (axis == 1) == vertical_; }
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  bool counts(const LayoutChild& c) const { return c.showsPicture || !skipChildrenWithoutPicture; }

  bool vertical_;
};

// Top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  static constexpr const char* kTypeName = "VerticalLayoutGroup";
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  static constexpr const char* kTypeName = "HorizontalLayoutGroup";
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine
