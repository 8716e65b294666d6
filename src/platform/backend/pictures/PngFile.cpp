#include "platform/backend/pictures/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::backend {

bool writePng(const std::filesystem::path& file, PixelSize size, const std::vector<std::uint8_t>& rgb,
              std::string& error) {
  if (size.width <= 0 || size.height <= 0 ||
      rgb.size() != static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 3) {
    error = "no frame to write";
    return false;
  }
  // SDL only reads the pixels here; the cast is its signature's.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgb.data()), size.width,
                                                            size.height, 24, size.width * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  const int result = IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
  if (result != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine::backend
