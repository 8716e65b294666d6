#pragma once
#include "platform/core/Component.h"

namespace engine {

// Clips the object's children to its rectangle: the drawing cuts them off there, and a point
// outside it hits none of them.
class Mask : public Component {
 public:
  static constexpr const char* kTypeName = "Mask";

  // Whether the mask's own image is drawn, or only used to clip.
  bool showMaskGraphic = true;
};

}  // namespace engine
