#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::backend {

enum class PictureFormat { Png, Jpeg, Webp };

// What a picture file says of itself before any of it is decoded.
struct PictureHeader {
  PictureFormat format = PictureFormat::Png;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // The file reaches the end of its picture: a PNG's closing chunk, a JPEG's end after its image
  // data, as many bytes as a WebP's container declares. False for a file cut short.
  bool complete = false;

  std::uint64_t pixels() const { return std::uint64_t{width} * height; }
};

// The format and size a PNG, JPEG or WebP file declares, read from the file's bytes without
// decoding anything; none for any other file or a header too damaged to tell.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

// More pixels than this are never decoded: 256 MB as RGBA, far beyond what any screen shows.
inline constexpr std::uint64_t kMostPicturePixels = std::uint64_t{8192} * 8192;

// What is said of a file that ends before its picture does, by the header check and the decoders.
inline constexpr const char* kCutShort = "is cut short: the file ends before its picture does";

// Why a picture with this header is not decoded (a phrase to follow the file's name: "is cut
// short: ..."), or none when it may be. The one rule for the app and for checking a guide.
std::optional<std::string> pictureRefusal(const std::optional<PictureHeader>& header);

}  // namespace engine::backend
