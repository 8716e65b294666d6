#include "platform/ui/Image.h"

#include "platform/draw/DrawContext.h"
#include "platform/io/ResourceStore.h"

namespace engine {

std::string Image::pictureName() const { return std::string(resourceName(picture)); }

void Image::describeDrawing(DrawContext& context) const {
  if (!context.imageShown || !(color.a > 0) || (!hasPicture() && hideWithoutPicture)) return;
  QuadCommand q;
  q.corners = context.corners;
  q.color = color;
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
