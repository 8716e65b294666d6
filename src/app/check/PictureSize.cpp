/*
 * Reads a picture's pixel size from the first bytes of a stream. readPictureSize consumes the
 * signature and picks the format, and the reader for that format goes on from exactly the byte
 * where the signature check stopped, so the count of bytes read before each call matters. Each
 * failure, from a short read to an unexpected marker, ends in nullopt. The stream must be binary,
 * and for JPEG also seekable.
 */
#include "app/check/PictureSize.h"

#include <array>
#include <cstring>

namespace guide::check {

namespace {

template <std::size_t N>
bool readBytes(std::istream& in, std::array<unsigned char, N>& out) {
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(N));
  // A file that ends early gives a smaller count, so a partly filled array is never taken as
  // valid.
  return static_cast<std::size_t>(in.gcount()) == N;
}

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

std::uint32_t littleEndian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

std::optional<PixelSize> pngSize(std::istream& in) {
  // Signature (8), then the first chunk, which must be IHDR: length (4), type (4), width, height.
  std::array<unsigned char, 16> rest{};
  // The chunk length in the first four bytes is passed over; the type stands at 4, the width at 8
  // and the height at 12.
  if (!readBytes(in, rest) || std::memcmp(rest.data() + 4, "IHDR", 4) != 0) return std::nullopt;
  return PixelSize{bigEndian(rest.data() + 8, 4), bigEndian(rest.data() + 12, 4)};
}

bool isStartOfFrame(unsigned char marker) {
  // C4, C8 and CC lie in the range but do not start a frame: they are Huffman tables, a reserved
  // marker and arithmetic coding settings.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PixelSize> jpegSize(std::istream& in) {
  // Segments follow the start-of-image marker until a start-of-frame gives the size.
  for (;;) {
    std::array<unsigned char, 1> byte{};
    if (!readBytes(in, byte)) return std::nullopt;
    if (byte[0] != 0xFF) return std::nullopt;
    unsigned char marker = 0xFF;
    // A marker may be preceded by any number of FF fill bytes, so reading goes on to the first
    // other byte.
    while (marker == 0xFF) {
      if (!readBytes(in, byte)) return std::nullopt;
      marker = byte[0];
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length follows
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;            // image data before any frame
    std::array<unsigned char, 2> length{};
    if (!readBytes(in, length)) return std::nullopt;
    const std::uint32_t size = bigEndian(length.data(), 2);
    // The length counts its own two bytes, so less than 2 is impossible and would make the skip
    // below wrap around. A length of 16 skips 14 bytes.
    if (size < 2) return std::nullopt;
    if (isStartOfFrame(marker)) {
      std::array<unsigned char, 5> frame{};  // precision, height, width
      // Seven is the two length bytes plus the five read here. Height comes before width in the
      // frame, hence the swapped offsets.
      if (size < 7 || !readBytes(in, frame)) return std::nullopt;
      return PixelSize{bigEndian(frame.data() + 3, 2), bigEndian(frame.data() + 1, 2)};
    }
    in.seekg(static_cast<std::streamoff>(size - 2), std::ios::cur);
    if (!in) return std::nullopt;
  }
}

std::optional<PixelSize> webpSize(std::istream& in) {
  // "RIFF", size, "WEBP" were read; the first chunk tells the size in one of three ways.
  std::array<unsigned char, 18> chunk{};
  if (!readBytes(in, chunk)) return std::nullopt;
  const unsigned char* data = chunk.data() + 8;
  if (std::memcmp(chunk.data(), "VP8 ", 4) == 0) {
    // These three bytes are the start code of a key frame, after a three-byte frame tag. The mask
    // keeps 14 bits of size, as the top two of each field are a scaling hint.
    if (data[3] != 0x9D || data[4] != 0x01 || data[5] != 0x2A) return std::nullopt;
    return PixelSize{littleEndian(data + 6, 2) & 0x3FFF, littleEndian(data + 8, 2) & 0x3FFF};
  }
  if (std::memcmp(chunk.data(), "VP8L", 4) == 0) {
    if (data[0] != 0x2F) return std::nullopt;
    const std::uint32_t bits = littleEndian(data + 1, 4);
    // Width and height are packed as 14 bits each, stored less one: a field of 99 means 100
    // pixels.
    return PixelSize{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
  }
  if (std::memcmp(chunk.data(), "VP8X", 4) == 0) {
    // Four bytes of flags and reserved space come first, then two 24-bit sides, also stored less
    // one.
    return PixelSize{littleEndian(data + 4, 3) + 1, littleEndian(data + 7, 3) + 1};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> readPictureSize(std::istream& in) {
  std::array<unsigned char, 2> start{};
  if (!readBytes(in, start)) return std::nullopt;
  // JPEG must be decided after two bytes, because its segments begin right there; the other
  // formats need six more.
  if (start[0] == 0xFF && start[1] == 0xD8) return jpegSize(in);
  std::array<unsigned char, 6> more{};
  if (!readBytes(in, more)) return std::nullopt;
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (start[0] == kPng[0] && start[1] == kPng[1] && std::memcmp(more.data(), kPng + 2, 6) == 0) return pngSize(in);
  std::array<unsigned char, 4> form{};
  if (std::memcmp(start.data(), "RI", 2) == 0 && std::memcmp(more.data(), "FF", 2) == 0 && readBytes(in, form) &&
      std::memcmp(form.data(), "WEBP", 4) == 0) {
    return webpSize(in);
  }
  return std::nullopt;
}

}  // namespace guide::check
