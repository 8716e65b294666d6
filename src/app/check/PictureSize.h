#pragma once
#include <cstdint>
#include <istream>
#include <optional>

namespace guide::check {

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The size a PNG, JPEG or WebP file declares in its header, read without decoding the picture;
// none for any other or a damaged file.
std::optional<PixelSize> readPictureSize(std::istream& in);

// Larger than any phone or tablet screen shows, even zoomed in the gallery.
inline constexpr std::uint32_t kLongestUsefulSide = 4096;

}  // namespace guide::check
