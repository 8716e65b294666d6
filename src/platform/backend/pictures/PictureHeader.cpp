#include "platform/backend/pictures/PictureHeader.h"

#include <cstring>

namespace engine::backend {

namespace {

std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

std::uint32_t littleEndian(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

unsigned char byteAt(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

std::optional<PictureHeader> pngHeader(std::string_view b) {
  // The first chunk must be IHDR: length (4), type (4), width, height.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  PictureHeader h{PictureFormat::Png, bigEndian(b, 16, 4), bigEndian(b, 20, 4), false};
  // Chunks follow one another by their lengths up to IEND: length, type, data, check value.
  for (std::size_t at = 8; at + 8 <= b.size();) {
    const std::uint64_t length = bigEndian(b, at, 4);
    const std::uint64_t next = at + 12 + length;
    if (b.substr(at + 4, 4) == "IEND") {
      h.complete = next <= b.size();
      break;
    }
    if (next > b.size()) break;
    at = static_cast<std::size_t>(next);
  }
  return h;
}

bool isStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> jpegHeader(std::string_view b) {
  // Segments follow the start-of-image marker; a start-of-frame gives the size, the image data
  // follows the start-of-scan, and the end-of-image marker closes it. Inside the image data a
  // 0xFF byte is always followed by 0 or a restart marker, so 0xFF 0xD9 there is the end.
  std::optional<PictureHeader> h;
  std::size_t at = 2;
  while (at < b.size()) {
    if (byteAt(b, at) != 0xFF) return h;
    while (at < b.size() && byteAt(b, at) == 0xFF) ++at;
    if (at >= b.size()) return h;
    const unsigned char marker = byteAt(b, at++);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length follows
    if (marker == 0xD9) return h;                                         // ended before any image data
    if (at + 2 > b.size()) return h;
    const std::uint32_t size = bigEndian(b, at, 2);
    if (size < 2) return h;
    if (marker == 0xDA) {
      if (h) h->complete = b.find("\xFF\xD9", at + size) != std::string_view::npos;
      return h;
    }
    if (isStartOfFrame(marker) && !h) {
      if (size < 7 || at + 7 > b.size()) return h;
      h = PictureHeader{PictureFormat::Jpeg, bigEndian(b, at + 5, 2), bigEndian(b, at + 3, 2), false};
    }
    at += size;
  }
  return h;
}

std::optional<PictureHeader> webpHeader(std::string_view b) {
  // "RIFF", the size of what follows, "WEBP", then the first chunk tells the size in one of
  // three ways.
  if (b.size() < 30) return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  const std::size_t data = 20;
  PictureHeader h{PictureFormat::Webp, 0, 0, b.size() - 8 >= littleEndian(b, 4, 4)};
  if (chunk == "VP8 ") {
    if (byteAt(b, data + 3) != 0x9D || byteAt(b, data + 4) != 0x01 || byteAt(b, data + 5) != 0x2A) return std::nullopt;
    h.width = littleEndian(b, data + 6, 2) & 0x3FFF;
    h.height = littleEndian(b, data + 8, 2) & 0x3FFF;
  } else if (chunk == "VP8L") {
    if (byteAt(b, data) != 0x2F) return std::nullopt;
    const std::uint32_t bits = littleEndian(b, data + 1, 4);
    h.width = (bits & 0x3FFF) + 1;
    h.height = ((bits >> 14) & 0x3FFF) + 1;
  } else if (chunk == "VP8X") {
    h.width = littleEndian(b, data + 4, 3) + 1;
    h.height = littleEndian(b, data + 7, 3) + 1;
  } else {
    return std::nullopt;
  }
  return h;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xD8")) return jpegHeader(bytes);
  if (bytes.starts_with(kPngSignature)) return pngHeader(bytes);
  if (bytes.starts_with("RIFF") && bytes.substr(8).starts_with("WEBP")) return webpHeader(bytes);
  return std::nullopt;
}

std::optional<std::string> pictureRefusal(const std::optional<PictureHeader>& header) {
  if (!header) return "is not a PNG, JPEG or WebP picture, or its header is damaged";
  const std::string size = std::to_string(header->width) + "x" + std::to_string(header->height);
  if (header->width == 0 || header->height == 0) return "declares a size of " + size + " pixels";
  if (header->pixels() > kMostPicturePixels) {
    return "declares " + size + " pixels (" + std::to_string(header->pixels() / 1000000) +
           " megapixels); pictures of more than " + std::to_string(kMostPicturePixels / 1000000) +
           " megapixels are not shown";
  }
  if (!header->complete) return kCutShort;
  return std::nullopt;
}

}  // namespace engine::backend
