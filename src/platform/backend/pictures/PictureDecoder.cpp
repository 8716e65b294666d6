#include "platform/backend/pictures/PictureDecoder.h"

#include "platform/backend/pictures/FormatDecoders.h"
#include "platform/backend/pictures/PictureHeader.h"

namespace engine::backend {

std::optional<DecodedPicture> decodePicture(std::string_view bytes, PixelSize limit, std::string& error) {
  // Before any buffer is made: a header can claim any size, and a decoder would believe it.
  const std::optional<PictureHeader> header = readPictureHeader(bytes);
  if (auto refusal = pictureRefusal(header)) {
    error = std::move(*refusal);
    return std::nullopt;
  }
  // Both sides are within the pixel limit, so they fit.
  const PixelSize declared{static_cast<int>(header->width), static_cast<int>(header->height)};
  switch (header->format) {
    case PictureFormat::Jpeg: return decodeJpeg(bytes, declared, limit, error);
    case PictureFormat::Png: return decodePng(bytes, declared, limit, error);
    case PictureFormat::Webp: return decodeWebp(bytes, declared, limit, error);
  }
  error = "is not a PNG, JPEG or WebP picture";
  return std::nullopt;
}

}  // namespace engine::backend
