/*
 * Picks the element's three size overrides by axis: widths for 0, heights for anything else.
 */
#include "platform/ui/LayoutElement.h"

namespace engine {

LayoutSizes LayoutElement::overrides(int axis) const {
  return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                   : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
}

}  // namespace engine
