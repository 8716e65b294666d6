/*
 * Converts between anchors, offsets and plain rectangles; a corner is the pivot position minus or
 * plus its share of the size.
 */
#include "platform/core/Rect.h"

namespace engine {

Vector2 offsetMin(const RectTransform& r) { return r.anchoredPosition - r.sizeDelta * r.pivot; }

Vector2 offsetMax(const RectTransform& r) {
  return r.anchoredPosition + r.sizeDelta * (Vector2(1, 1) - r.pivot);
}

void setOffsetMin(RectTransform& r, Vector2 value) {
  // Read before sizeDelta changes. With pivot 0.5, position 0 and size 100, a minimum of -30 gives
  // size 80 and position 10, so the maximum stays 50.
  const Vector2 max = offsetMax(r);
  r.sizeDelta = max - value;
  r.anchoredPosition = value + r.sizeDelta * r.pivot;
}

void setOffsetMax(RectTransform& r, Vector2 value) {
  const Vector2 min = offsetMin(r);
  r.sizeDelta = value - min;
  r.anchoredPosition = min + r.sizeDelta * r.pivot;
}

Vector2 rectSize(const RectTransform& r, Vector2 parentSize) {
  // Equal anchors leave sizeDelta alone; anchors 0 and 1 in 800 with -20 give 780.
  return parentSize * (r.anchorMax - r.anchorMin) + r.sizeDelta;
}

Vector2 pivotInParent(const RectTransform& r, const Rect& parentRect) {
  const Vector2 anchorReference = glm::mix(r.anchorMin, r.anchorMax, r.pivot);
  return parentRect.min + parentRect.size() * anchorReference + r.anchoredPosition;
}

Rect localRect(const RectTransform& r, Vector2 parentSize) {
  const Vector2 size = rectSize(r, parentSize);
  return {-size * r.pivot, size * (Vector2(1, 1) - r.pivot)};
}

}  // namespace engine
