#include "platform/ui/Image.h"

#include "platform/io/ResourceStore.h"

namespace engine {

std::string Image::pictureName() const { return std::string(resourceName(picture)); }

void Image::inspect(Inspection& out) const {
  if (hasPicture()) out.picture = picture;
  out.color = color;
}

}  // namespace engine
