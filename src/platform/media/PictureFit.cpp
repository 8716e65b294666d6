/*
 * Fits a picture into a box: sizes it upright, scales and centres it along the box's own edges,
 * then reorders the corners for the stored picture.
 */
#include "platform/media/PictureFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

Corners uprightPictureCorners(const Corners& box, int width, int height, float pixelAspect, int rotation) {
  const Vector2 across = box[1] - box[0], up = box[3] - box[0];
  const float boxW = glm::length(across), boxH = glm::length(up);
  // The second modulo keeps negative turns in 0 to 3: -90 gives -1, then 3, the same as 270.
  const int quarter = ((rotation / 90) % 4 + 4) % 4;
  float w = static_cast<float>(width) * (pixelAspect > 0 ? pixelAspect : 1.0f), h = static_cast<float>(height);
  if (quarter % 2 == 1) std::swap(w, h);
  // Without an area there is nothing to divide by, so all four corners fall on one point.
  if (!(w > 0 && h > 0 && boxW > 0 && boxH > 0)) return {box[0], box[0], box[0], box[0]};
  const float scale = std::min(boxW / w, boxH / h);
  const Vector2 x = across / boxW, y = up / boxH;
  const Vector2 lowerLeft = box[0] + x * ((boxW - w * scale) / 2) + y * ((boxH - h * scale) / 2);
  const Corners shown{lowerLeft, lowerLeft + x * (w * scale), lowerLeft + x * (w * scale) + y * (h * scale),
                                     lowerLeft + y * (h * scale)};
  // Turned a quarter clockwise, the picture's lower-left corner stands at the upper left, and so on.
  Corners corners{};
  for (int i = 0; i < 4; ++i) corners[static_cast<std::size_t>(i)] = shown[static_cast<std::size_t>((i + 4 - quarter) % 4)];
  return corners;
}

}  // namespace engine
