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

// Decodes PNG, JPEG or WebP bytes and shrinks the result to fit the limit, averaging the source
// pixels each result pixel covers. What pictureRefusal() refuses is not decoded. Safe to call
// from any thread. On failure returns none and says why in error, as a phrase to follow the
// file's name ("is cut short: ...").
std::optional<DecodedPicture> decodePicture(std::string_view bytes, PixelSize limit, std::string& error);

// Area-averaging resize of premultiplied RGBA, for shrinking only.
std::vector<std::uint8_t> shrinkRgba(const std::vector<std::uint8_t>& rgba, PixelSize from, PixelSize to);

}  // namespace engine::backend
