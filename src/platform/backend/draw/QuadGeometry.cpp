/*
 * Answers two questions about a quad before it is drawn: whether it reaches the frame, and how
 * many pixels its picture needs.
 */
#include "platform/backend/draw/QuadGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/draw/QuadBatcher.h"

namespace engine::backend {

bool finite(const Corners& c) {
  for (const Vector2& p : c)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

// The length of the edge vector is unaffected by rotation: (30, 40) gives 50. Zero or non-finite
// lengths give 1, long ones stop at 16384.
int pixelsAlong(Vector2 edge) {
  const float length = glm::length(edge);
  return std::isfinite(length) ? static_cast<int>(std::clamp(std::ceil(length), 1.0f, 16384.0f)) : 1;
}

bool quadShows(const QuadCommand& quad, const Rect& frame) {
  const Rect visible = quad.clip ? quad.clip->intersect(frame) : frame;
  if (quad.clip) {
    // Tests the clip after rounding to pixels: one from 10.1 to 10.4 has a width in floats but
    // covers no pixel.
    const PixelBox box = pixelBoxOf(visible);
    if (box.width <= 0 || box.height <= 0) return false;
  }
  return finite(quad.corners) && boundsOf(quad.corners).overlaps(visible);
}

PixelSize pictureSizeOnScreen(const QuadCommand& quad, const PictureSource& picture) {
  if (picture.maxPixelSize)
    return {pixelsAlong({picture.maxPixelSize->x, 0}), pixelsAlong({0, picture.maxPixelSize->y})};
  // Corner 0 to 1 is the bottom side, 0 to 3 the left one.
  return {pixelsAlong(quad.corners[1] - quad.corners[0]), pixelsAlong(quad.corners[3] - quad.corners[0])};
}

}  // namespace engine::backend
