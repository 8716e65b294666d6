/*
 * Lays children out one after another along the main axis and individually across it. childSizes
 * decides what each child asks for, measure adds those requests up along the main axis or takes
 * the largest across it, and place calls measure again to share out the actual size. Both must
 * therefore see the same children and skip the same ones.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

namespace engine {

LayoutSizes LinearLayoutGroup::childSizes(int axis, LayoutSizes own, float currentSize) const {
  // An uncontrolled child asks for exactly the size it has, so it neither shrinks nor grows;
  // forced expansion below can still give it a larger cell.
  LayoutSizes s = controls(axis) ? own : LayoutSizes{currentSize, currentSize, 0};
  if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutSizes LinearLayoutGroup::measure(int axis, std::span<const LayoutChild> children, Vector2) const {
  LayoutSizes total;
  const bool main = isMainAxis(axis);
  std::size_t counted = 0;
  for (const LayoutChild& c : children) {
    if (!counts(c)) continue;
    ++counted;
    if (main) {
      total.min += c.sizes.min;
      total.preferred += c.sizes.preferred;
      total.flexible += c.sizes.flexible;
    } else {
      total.min = std::max(total.min, c.sizes.min);
      total.preferred = std::max(total.preferred, c.sizes.preferred);
      total.flexible = std::max(total.flexible, c.sizes.flexible);
    }
  }
  // The check for zero keeps the unsigned counted - 1 from wrapping around. Three children with
  // spacing 5 give 10.
  const float gaps = main && counted > 0 ? spacing * static_cast<float>(counted - 1) : 0.0f;
  total.min += padding.along(axis) + gaps;
  total.preferred = std::max(total.preferred + padding.along(axis) + gaps, total.min);
  return total;
}

void LinearLayoutGroup::place(int axis, std::span<LayoutChild> children, Vector2 ownSize) const {
  const float size = ownSize[static_cast<glm::length_t>(axis)];
  const float alongAlignment = alignmentOnAxis(childAlignment, axis);

  if (!isMainAxis(axis)) {
    const float inner = size - padding.along(axis);
    for (LayoutChild& c : children) {
      const float upper = c.sizes.flexible > 0 ? size : c.sizes.preferred;
      // The outer max keeps the upper bound from falling below the lower, which std::clamp
      // requires. With min 20 and preferred 60, an inner size of 100 gives 60, or 100 if flexible;
      // an inner size of 10 gives 20 and overflows.
      const float required = std::clamp(inner, c.sizes.min, std::max(c.sizes.min, upper));
      const float start = startOffset(axis, required, size);
      if (controls(axis)) {
        setChildAlongAxis(*c.rect, axis, start, required);
      } else {
        const float inCell = (required - c.currentSize) * alongAlignment;
        setChildAlongAxis(*c.rect, axis, start + inCell, c.currentSize);
      }
    }
    return;
  }

  const LayoutSizes total = measure(axis, children, ownSize);
  float pos = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    // startOffset adds the padding itself, so it is taken out of the total first.
    if (total.flexible == 0) pos = startOffset(axis, total.preferred - padding.along(axis), size);
    else perFlexible = surplus / total.flexible;
  }
  float towardsPreferred = 0;
  // How far all children grow from min to preferred: totals of 100 and 200 in a size of 150 give
  // 0.5. Below the total min it stays 0 and the children overflow. Equal totals would divide by
  // zero.
  if (total.min != total.preferred) towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);

  for (LayoutChild& c : children) {
    if (!counts(c)) {
      setChildAlongAxis(*c.rect, axis, pos, 0);
      continue;
    }
    const float cell = c.sizes.min + (c.sizes.preferred - c.sizes.min) * towardsPreferred + c.sizes.flexible * perFlexible;
    if (controls(axis)) {
      setChildAlongAxis(*c.rect, axis, pos, cell);
    } else {
      const float inCell = (cell - c.currentSize) * alongAlignment;
      setChildAlongAxis(*c.rect, axis, pos + inCell, c.currentSize);
    }
    // Advances by the cell, not by the child's own size, which may be smaller or larger.
    pos += cell + spacing;
  }
}

}  // namespace engine
