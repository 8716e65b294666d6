#pragma once
#include "platform/core/Component.h"

// Runs the back-key check on every frame tick, whatever the current action. Stages whose loader
// already runs the check do not carry it.
class PhysicalBack : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PhysicalBack";
  void tick() override;
};
