#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace screens {
class GalleryScene;
}

// A horizontal swipe over the gallery changes the picture: to the left the next one, to the
// right the previous one. Only at scale 1; a zoomed picture is dragged instead.
class Swipe : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Swipe";

  // Pixels the release must lie beyond the press, and the largest vertical part of the
  // normalised swipe (within 30 degrees of the horizontal).
  static constexpr float kMinDistance = 60;
  static constexpr float kMaxSlope = 0.5f;

  // The gallery whose pictures the swipe changes; set when the gallery is built.
  std::shared_ptr<screens::GalleryScene> scene;

  engine::Vector2 firstPressPos{0, 0};
  engine::Vector2 secondPressPos{0, 0};
  engine::Vector2 currentSwipe{0, 0};

  void tick() override;
};
