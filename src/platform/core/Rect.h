#pragma once
#include "platform/core/Math.h"

namespace engine {

// An axis-aligned rectangle by its lower-left and upper-right corners (y grows upwards).
struct Rect {
  Vector2 min{0, 0};
  Vector2 max{0, 0};
  Vector2 size() const { return max - min; }
  Vector2 center() const { return (min + max) * 0.5f; }
  bool contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Whether the two share any area.
  bool overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  // The part the two share; empty (max at min) where they do not meet.
  Rect intersect(const Rect& o) const {
    const Vector2 low = glm::max(min, o.min);
    return {low, glm::max(glm::min(max, o.max), low)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The interface rectangle of a display object, placed inside its parent's rectangle. Anchors and
// pivot are fractions of the parent's and own size; offsets are derived from the other fields.
struct RectTransform {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

// Distance of the lower-left corner from the lower-left anchor.
Vector2 offsetMin(const RectTransform& r);
// Distance of the upper-right corner from the upper-right anchor.
Vector2 offsetMax(const RectTransform& r);
// Each moves one corner and keeps the other where it is.
void setOffsetMin(RectTransform& r, Vector2 value);
void setOffsetMax(RectTransform& r, Vector2 value);

Vector2 rectSize(const RectTransform& r, Vector2 parentSize);
// Where the pivot lies in the parent's space, given the parent's rectangle in that space.
Vector2 pivotInParent(const RectTransform& r, const Rect& parentRect);
// The rectangle in its own space: the origin is the pivot.
Rect localRect(const RectTransform& r, Vector2 parentSize);

}  // namespace engine
