/*
 * Feeds hand-built file headers to the size reader and checks the width and height it finds, or
 * that it finds none. Each case holds just the leading bytes of a PNG, JPEG or WebP file, so the
 * size has to come from the header without any image data being decoded.
 */
#include "app/check/PictureSize.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace guide::check {
namespace {

// Takes ints so that values above 127 and zero bytes can be listed plainly; a string made from a
// literal would end at the first zero.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

const std::string kPngStart = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});

struct HeaderCase {
  const char* name;
  std::string header;
  std::optional<PixelSize> size;
};

// GoogleTest prints a parameter with this operator; without it a failure would show the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const HeaderCase& c) { return out << c.name; }

class PictureSizeTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureSizeTest, ReadsTheDeclaredSize) {
  std::istringstream in(GetParam().header);
  const auto size = readPictureSize(in);
  // Stops the test on a mismatch, so that below both sides are known to hold a size before either
  // is read.
  ASSERT_EQ(size.has_value(), GetParam().size.has_value());
  if (size) {
    EXPECT_EQ(size->width, GetParam().size->width);
    EXPECT_EQ(size->height, GetParam().size->height);
  }
}

// PNG and JPEG store the high byte first: 0x13 0x88 is 5000 and 0x0B 0xB8 is 3000. WebP stores the
// low byte first: 0x80 0x07 is 1920. The extended WebP form keeps each side less one in three
// bytes: 0x9F 0x0F 0x00 is 3999, so 4000. A JPEG segment length counts its own two bytes, so
// length 6 leaves the four of "Exif" to skip.
INSTANTIATE_TEST_SUITE_P(
    Headers, PictureSizeTest,
    ::testing::Values(
        HeaderCase{"png", kPngStart + bytes({0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0x13, 0x88, 0, 0, 0x0B, 0xB8}),
                   PixelSize{5000, 3000}},
        HeaderCase{"png without IHDR first", kPngStart + bytes({0, 0, 0, 13, 'I', 'D', 'A', 'T', 0, 0, 1, 0, 0, 0, 1, 0}),
                   std::nullopt},
        HeaderCase{"png cut short", kPngStart + bytes({0, 0, 0, 13, 'I', 'H'}), std::nullopt},
        // A metadata segment, padding bytes, then a progressive frame: height before width.
        HeaderCase{"jpeg after a segment",
                   bytes({0xFF, 0xD8, 0xFF, 0xE1, 0, 6, 'E', 'x', 'i', 'f', 0xFF, 0xFF, 0xC2, 0, 17, 8, 0x0B, 0xB8, 0x0F,
                          0xA0}),
                   PixelSize{4000, 3000}},
        HeaderCase{"jpeg whose table is not a frame",
                   bytes({0xFF, 0xD8, 0xFF, 0xC4, 0, 4, 1, 2, 0xFF, 0xC0, 0, 17, 8, 0, 10, 0, 20}), PixelSize{20, 10}},
        HeaderCase{"jpeg with image data before a frame", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 8, 1, 1, 1, 1, 1, 1}),
                   std::nullopt},
        HeaderCase{"jpeg with a segment past the end", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF, 1}), std::nullopt},
        HeaderCase{"webp lossy",
                   std::string("RIFF") + bytes({0, 0, 0, 0}) + "WEBPVP8 " +
                       bytes({0, 0, 0, 0, 0, 0, 0, 0x9D, 0x01, 0x2A, 0x80, 0x07, 0x38, 0x04}),
                   PixelSize{1920, 1080}},
        HeaderCase{"webp lossless",
                   // 14 bits of width − 1 (99), then 14 bits of height − 1 (49).
                   std::string("RIFF") + bytes({0, 0, 0, 0}) + "WEBPVP8L" +
                       bytes({0, 0, 0, 0, 0x2F, 0x63, 0x40, 0x0C, 0x00, 0, 0, 0, 0, 0}),
                   PixelSize{100, 50}},
        HeaderCase{"webp extended",
                   std::string("RIFF") + bytes({0, 0, 0, 0}) + "WEBPVP8X" +
                       bytes({0, 0, 0, 0, 0, 0, 0, 0, 0x9F, 0x0F, 0x00, 0x9F, 0x0F, 0x00}),
                   PixelSize{4000, 4000}},
        HeaderCase{"text", "not a picture at all", std::nullopt}, HeaderCase{"empty", "", std::nullopt}));

}  // namespace
}  // namespace guide::check
