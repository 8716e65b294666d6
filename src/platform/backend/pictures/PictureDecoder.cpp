#include "platform/backend/pictures/PictureDecoder.h"

#include "platform/backend/pictures/FormatDecoders.h"

namespace engine::backend {

std::optional<std::string> sizeRefusal(PixelSize source) {
  const std::string size = std::to_string(source.width) + "x" + std::to_string(source.height);
  if (source.width <= 0 || source.height <= 0) return "declares a size of " + size + " pixels";
  const std::uint64_t pixels = std::uint64_t(source.width) * std::uint64_t(source.height);
  if (pixels > kMostPicturePixels)
    return "declares " + size + " pixels (" + std::to_string(pixels / 1000000) + " megapixels); pictures of more than " +
           std::to_string(kMostPicturePixels / 1000000) + " megapixels are not shown";
  return std::nullopt;
}

std::optional<DecodedPicture> decodePicture(std::string_view bytes, PixelSize limit, std::string& error) {
  if (bytes.starts_with("\xFF\xD8")) return decodeJpeg(bytes, limit, error);
  if (bytes.starts_with(std::string_view("\x89PNG\r\n\x1A\n", 8))) return decodePng(bytes, limit, error);
  if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return decodeWebp(bytes, limit, error);
  error = "is not a PNG, JPEG or WebP picture";
  return std::nullopt;
}

}  // namespace engine::backend
