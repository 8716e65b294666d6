/*
 * Supplies the default child sizing and the alignment and anchoring arithmetic that concrete
 * groups build their placing on.
 */
#include "platform/ui/LayoutGroup.h"

namespace engine {

LayoutSizes LayoutGroup::childSizes(int, LayoutSizes own, float) const { return own; }

float LayoutGroup::startOffset(int axis, float requiredWithoutPadding, float available) const {
  const float required = requiredWithoutPadding + padding.along(axis);
  // Content larger than the room makes this negative, so the start moves before the padding edge
  // unless the alignment fraction is 0.
  const float surplus = available - required;
  const float before = axis == 0 ? padding.left : padding.top;
  return before + surplus * alignmentOnAxis(childAlignment, axis);
}

void setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  const auto a = static_cast<glm::length_t>(axis);
  const float corner = axis == 0 ? 0.0f : 1.0f;
  child.anchorMin[a] = corner;
  child.anchorMax[a] = corner;
  child.sizeDelta[a] = size;
  // Positions grow upwards, so the distance from the top is negated: pos 10, size 40 and pivot 0.5
  // give -30.
  child.anchoredPosition[a] = axis == 0 ? pos + size * child.pivot.x : -pos - size * (1.0f - child.pivot.y);
}

}  // namespace engine
