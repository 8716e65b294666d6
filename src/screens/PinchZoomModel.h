#pragma once
#include "platform/core/Component.h"

// Measures the two-finger pinch on the model viewer for the orbit camera, which applies it in
// the same frame's late tick.
class PinchZoomModel : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PinchZoomModel";

  float zoomSpeed = 0.5f;  // distance per pixel of change in the fingers' spread

  // A measurement waits to be applied, and the distance change it asks for: fingers moving apart
  // give a negative change, which brings the camera closer.
  static bool pinchZoomed;
  static float pinchZoomDiff;
  // No measurement, as a fresh process has it.
  static void ResetState();

  void tick() override;
};
