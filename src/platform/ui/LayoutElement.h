#pragma once
#include "platform/core/Component.h"
#include "platform/ui/LayoutSizes.h"

namespace engine {

// Overrides the sizes an object reports to its layout group; a negative value leaves that size
// to the object's content. With ignoreLayout the group neither places nor counts the object.
class LayoutElement : public Component {
 public:
  static constexpr const char* kTypeName = "LayoutElement";

  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  // This element's sizes along the axis, for withOverrides.
  LayoutSizes overrides(int axis) const;
};

}  // namespace engine
