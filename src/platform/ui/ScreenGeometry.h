#pragma once
#include <optional>

#include "platform/core/DisplayObject.h"
#include "platform/core/Math.h"

namespace engine {

// Whether a screen point lies on the object's rectangle as placed by worldMatrix (rotation and
// scale included). A rectangle squashed to no area holds no point.
bool rectContains(const Rect& local, const Matrix4& worldMatrix, Vector2 screenPoint);
bool containsScreenPoint(const DisplayObject& object, Vector2 screenPoint);

// The screen point in the object's own space (origin at its pivot), seen along z; none when the
// object is squashed to no area on screen.
std::optional<Vector2> screenToLocal(const DisplayObject& object, Vector2 screenPoint);

}  // namespace engine
