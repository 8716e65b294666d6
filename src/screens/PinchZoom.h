#pragma once
#include "platform/core/Component.h"
#include "platform/core/Weak.h"

// Two fingers zoom the gallery's picture: moving apart enlarges it, together shrinks it,
// within the component's own limits (a limit that is not a finite number above 0 is refused at
// set-up and the default stands); the picture goes back to its place on every pinch frame.
class PinchZoom : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PinchZoom";

  engine::ObjectRef image;   // "TheImage"
  float zoomSpeed = 0.5f;    // scale per pixel of change in the fingers' distance
  static constexpr float kDefaultMaxZoom = 8;
  static constexpr float kDefaultMinZoom = 1;
  float maxZoom = kDefaultMaxZoom;
  float minZoom = kDefaultMinZoom;

  engine::DisplayObject* GetImage() const { return image.get(); }

  void setUp() override;
  void tick() override;
};
