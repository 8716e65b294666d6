#include "platform/backend/draw/QuadGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/draw/QuadBatcher.h"

namespace engine::backend {

bool overlaps(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect intersection(const Rect& a, const Rect& b) {
  Rect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  r.max = glm::max(r.max, r.min);
  return r;
}

bool finite(const Corners& c) {
  for (const Vector2& p : c)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

int pixelsAlong(Vector2 edge) {
  const float length = glm::length(edge);
  return std::isfinite(length) ? static_cast<int>(std::clamp(std::ceil(length), 1.0f, 16384.0f)) : 1;
}

bool quadShows(const QuadCommand& quad, const Rect& frame) {
  const Rect visible = quad.clip ? intersection(*quad.clip, frame) : frame;
  if (quad.clip) {
    const PixelBox box = pixelBoxOf(visible);
    if (box.width <= 0 || box.height <= 0) return false;
  }
  return finite(quad.corners) && overlaps(boundsOf(quad.corners), visible);
}

PixelSize pictureSizeOnScreen(const QuadCommand& quad, const PictureSource& picture) {
  if (picture.maxPixelSize)
    return {pixelsAlong({picture.maxPixelSize->x, 0}), pixelsAlong({0, picture.maxPixelSize->y})};
  return {pixelsAlong(quad.corners[1] - quad.corners[0]), pixelsAlong(quad.corners[3] - quad.corners[0])};
}

}  // namespace engine::backend
