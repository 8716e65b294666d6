#include "platform/ui/Image.h"

namespace engine {

std::string Image::pictureName() const {
  const auto slash = picture.rfind('/');
  return slash == std::string::npos ? picture : picture.substr(slash + 1);
}

void Image::inspect(Inspection& out) const {
  if (hasPicture()) out.picture = picture;
  out.color = color;
}

}  // namespace engine
