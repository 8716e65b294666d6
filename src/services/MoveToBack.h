#pragma once
#include "platform/core/Component.h"

// Keeps the display object "PoiContainer" at the back of its siblings, so that everything beside
// it is drawn over it. Checked on every frame tick.
class MoveToBack : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MoveToBack";
  void tick() override;
};
