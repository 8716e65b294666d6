#pragma once
#include "platform/core/Math.h"

namespace engine::scene3d {

// 3D objects look along their local +z, with +y up and +x to the right.
Vector3 forwardOf(const Quaternion& rotation);

// The rotation whose forward is the given direction and whose up leans toward up. A zero
// direction gives no rotation; a direction along up turns about x only.
Quaternion lookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

}  // namespace engine::scene3d
