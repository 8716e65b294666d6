#include "platform/ui/Mask.h"

#include "platform/draw/DrawContext.h"

namespace engine {

void Mask::describeDrawing(DrawContext& context) const {
  // A rotated mask clips to its bounding box: clips are axis-aligned.
  const Rect bounds = boundsOf(context.corners);
  context.childClip = context.clip ? context.clip->intersect(bounds) : bounds;
  context.imageShown = showMaskGraphic;
}

}  // namespace engine
