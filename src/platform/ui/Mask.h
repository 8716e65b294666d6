#pragma once
#include "platform/draw/Visual.h"

namespace engine {

// Clips the object's children to its rectangle: the drawing cuts them off there, and a point
// outside it hits none of them.
class Mask : public Visual {
 public:
  static constexpr const char* kTypeName = "Mask";

  Mask() : Visual(Role::Clip) {}

  // Whether the mask's own image is drawn, or only used to clip.
  bool showMaskGraphic = true;

  void describeDrawing(DrawContext& context) const override;
};

}  // namespace engine
