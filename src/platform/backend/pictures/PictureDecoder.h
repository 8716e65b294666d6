#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/pictures/PixelSize.h"

namespace engine::backend {

// A picture ready for upload: premultiplied RGBA bytes, rows top first.
struct DecodedPicture {
  PixelSize size;
  PixelSize source;  // the size stored in the file
  std::vector<std::uint8_t> rgba;
  std::size_t bytes() const { return rgba.size(); }
};

// Decodes PNG, JPEG or WebP bytes at the size that fits the limit, each result pixel the average
// of the source pixels it covers; a large picture never exists at its full size on the way.
// What pictureRefusal() refuses is not decoded. Safe to call from any thread. On failure returns
// none and says why in error, as a phrase to follow the file's name ("is cut short: ...").
std::optional<DecodedPicture> decodePicture(std::string_view bytes, PixelSize limit, std::string& error);

}  // namespace engine::backend
