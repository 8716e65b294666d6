#pragma once
#include "platform/core/Component.h"

// Marks a dot; it has no state and no behaviour.
class DotsUpdateBehaviour : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DotsUpdateBehaviour";
};
