#pragma once
#include "platform/draw/Corners.h"

namespace engine {

// Where a video picture's own corners go so that it shows upright and whole in a box, its shape
// kept (the picture's pixels may be wider than high) and centred. The box's corners and the
// result are in the order lower-left, lower-right, upper-right, upper-left: the box's as it
// stands on screen, the result's as the picture is stored, so a turned picture's corners go
// round. rotation is the clockwise turn (0, 90, 180, 270) that stands the picture upright.
Corners uprightPictureCorners(const Corners& box, int width, int height, float pixelAspect, int rotation);

}  // namespace engine
