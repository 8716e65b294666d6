#pragma once
#include <array>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"

namespace engine {

// Corners are in screen pixels, origin lower left, y up, in the order lower-left, lower-right,
// upper-right, upper-left, so any rotation and scale of the element comes through unchanged.
using Corners = std::array<Vector2, 4>;

Corners cornersOf(const Rect& r);
// Maps a point of a box of the given size (origin lower left) onto the corners.
Vector2 mapToCorners(const Corners& c, Vector2 boxSize, Vector2 local);
// Bounding box of the corners.
Rect boundsOf(const Corners& c);

}  // namespace engine
