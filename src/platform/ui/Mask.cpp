#include "platform/ui/Mask.h"

#include "platform/draw/DrawContext.h"

namespace engine {

void Mask::describeDrawing(DrawContext& context) const {
  // A rotated mask clips to its bounding box: clips are axis-aligned.
  const Rect bounds = boundsOf(context.corners);
  Rect clip = bounds;
  if (context.clip) {
    clip = {glm::max(context.clip->min, bounds.min), glm::min(context.clip->max, bounds.max)};
    clip.max = glm::max(clip.max, clip.min);
  }
  context.childClip = clip;
  context.imageShown = showMaskGraphic;
}

}  // namespace engine
