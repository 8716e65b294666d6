/*
 * Describes an image as one quad for the draw list, tinted by its colour, with the picture as
 * texture or as a plain rectangle when there is none. A picture marked showLoading first passes
 * through the arrival state, which decides the loading look and the opacity.
 */
#include "platform/ui/Image.h"

#include "platform/draw/DrawContext.h"
#include "platform/io/ResourceStore.h"
#include "platform/ui/LoadingLook.h"

namespace engine {

std::string Image::pictureName() const { return std::string(resourceName(picture)); }

void Image::describeDrawing(DrawContext& context) const {
  // The negated test also skips an alpha that is NaN.
  if (!context.imageShown || !(color.a > 0) || (!hasPicture() && hideWithoutPicture)) return;
  float opacity = 1;
  // If the context lacks a loading look or picture readiness, opacity stays 1 and the quad is
  // drawn without a fade.
  if (showLoading && hasPicture() && context.loading != nullptr && context.pictures != nullptr) {
    const LoadingLook& look = *context.loading;
    const PictureArrival::Look now =
        arrival_.update(picture, context.pictures->readiness(picture), context.time, look.patience, look.fadeSeconds);
    look.describeOn(context, now.loading, now.waited);
    opacity = now.picture;
  }
  QuadCommand q;
  q.corners = context.corners;
  q.color = {color.r, color.g, color.b, color.a * opacity};
  if (hasPicture()) q.texture = PictureSource{picture, std::nullopt};
  q.fit = preserveAspect ? PictureFit::PreserveAspect : PictureFit::Stretch;
  q.clip = context.clip;
  context.list.add(std::move(q));
}

void Image::inspect(Inspection& out) const {
  if (hasPicture()) out.picture = picture;
  out.color = color;
}

}  // namespace engine
