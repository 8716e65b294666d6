#pragma once
#include "platform/core/Component.h"

namespace engine::scene3d {

// Marks an object as moved by physics. There is no simulation yet, so nothing moves it; what
// matters is whether its rotation is frozen, which those that turn the object respect.
class RigidBody : public Component {
 public:
  static constexpr const char* kTypeName = "RigidBody";

  bool freezeRotation = false;
};

}  // namespace engine::scene3d
