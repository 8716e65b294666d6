#pragma once
#include "platform/core/Component.h"

// Moves the gallery's zoomed-in picture with the pointer; at scale 1 it stays put. Bound by the
// stage to the begin-drag and drag events of the picture it sits on.
class ImageDrag : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ImageDrag";

  // The picture's position minus the pointer's when the drag began.
  float OffsetX = 0;
  float OffsetY = 0;

  void BeginDrag();
  void OnDrag();

 private:
  bool zoomedIn() const;
};
