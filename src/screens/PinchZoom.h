#pragma once
#include "platform/core/Component.h"
#include "platform/core/Weak.h"

// Two fingers zoom the gallery's picture: moving apart enlarges it, together shrinks it,
// within the component's own limits; the picture goes back to its place on every pinch frame.
class PinchZoom : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PinchZoom";

  engine::ObjectRef image;   // "TheImage"
  float zoomSpeed = 0.5f;    // scale per pixel of change in the fingers' distance
  float maxZoom = 8;
  float minZoom = 1;

  engine::DisplayObject* GetImage() const { return image.get(); }

  void tick() override;
};
