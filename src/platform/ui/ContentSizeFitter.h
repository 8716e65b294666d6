#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiValues.h"

namespace engine {

// Sizes its own object to its content's minimum or preferred size, axis by axis; the usual
// holder of a scrolling list whose length follows its entries.
class ContentSizeFitter : public Component {
 public:
  static constexpr const char* kTypeName = "ContentSizeFitter";

  ContentSizeFitter() { addRole(ComponentRole::SizeFitter); }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  FitMode fitOn(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
};

}  // namespace engine
