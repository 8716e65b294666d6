#pragma once
#include "platform/core/DisplayObject.h"

namespace engine {

// A loading icon turns about the screen's axis while something loads: by this frame's share of
// degreesPerSecond (negative turns it clockwise).
inline void turnLoadingIcon(DisplayObject& icon, float degreesPerSecond, float deltaTime) {
  const float degrees = degreesPerSecond * deltaTime;
  icon.setLocalRotation(icon.localRotation() * glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1)));
}

}  // namespace engine
