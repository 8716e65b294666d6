#pragma once
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/ui/LayoutSizes.h"
#include "platform/ui/UiValues.h"

namespace engine {

// One child as its group sees it during a layout pass along one axis.
struct LayoutChild {
  RectTransform* rect = nullptr;
  LayoutSizes sizes;        // as the group counts them (see LayoutGroup::childSizes)
  float currentSize = 0;   // the child's size along the axis before the group places it
  bool showsPicture = false;  // an image in the child's active subtree has a picture
};

// A component that places the active children of its object. The layout pass measures along
// one axis at a time, children before parents, then places parents before children, so each
// group sees its own final size before it places.
class LayoutGroup : public Component {
 public:
  LayoutGroup() { addRole(ComponentRole::LayoutGroup); }

  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // How this group counts a child whose own sizes along the axis are given.
  virtual LayoutSizes childSizes(int axis, LayoutSizes own, float currentSize) const;
  // The group's sizes along the axis from its children's (children are as childSizes counts).
  virtual LayoutSizes measure(int axis, std::span<const LayoutChild> children, Vector2 ownSize) const = 0;
  // Sets the children's rectangles along the axis inside the group's rectangle of ownSize.
  virtual void place(int axis, std::span<LayoutChild> children, Vector2 ownSize) const = 0;

 protected:
  // Distance from the group's top-left corner (along the axis) to content that needs
  // requiredWithoutPadding, aligned by childAlignment.
  float startOffset(int axis, float requiredWithoutPadding, float available) const;
};

// Puts a child at pos (from the group's left or top edge) with size along the axis; layout
// children are anchored to the group's top-left corner.
void setChildAlongAxis(RectTransform& child, int axis, float pos, float size);

}  // namespace engine
