#include "platform/ui/LayoutElement.h"

#include <algorithm>

namespace engine {

LayoutSizes LayoutElement::applyTo(LayoutSizes content, int axis) const {
  const float min = axis == 0 ? minWidth : minHeight;
  const float preferred = axis == 0 ? preferredWidth : preferredHeight;
  const float flexible = axis == 0 ? flexibleWidth : flexibleHeight;
  if (min >= 0) content.min = min;
  if (preferred >= 0) content.preferred = preferred;
  if (flexible >= 0) content.flexible = flexible;
  content.preferred = std::max(content.preferred, content.min);
  return content;
}

}  // namespace engine
