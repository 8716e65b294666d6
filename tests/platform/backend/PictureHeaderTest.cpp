/*
 * Builds small PNG, JPEG and WebP byte strings by hand and checks what is read from them before
 * any decoding. The first group passes bare headers to readPictureHeader and compares the width
 * and height, or expects nothing where no size can be found. The second group builds fuller files,
 * closed or cut, and passes the header result on to pictureRefusal, which gives either no refusal
 * or the text saying why. No pixels are decoded, so the image data and checksums are filler.
 */
#include "platform/backend/pictures/PictureHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::backend {
namespace {

// Takes ints so that values above 127 can be written plainly; each is cut to one byte. Appending
// byte by byte also keeps zeros, which would end a C string literal.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

const std::string kPngStart = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});

struct Size {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

struct HeaderCase {
  const char* name;
  std::string header;
  std::optional<Size> size;
};

// GoogleTest prints a failing parameter through this operator, so a failure shows the case's name
// and not its raw bytes.
std::ostream& operator<<(std::ostream& out, const HeaderCase& c) { return out << c.name; }

class PictureHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureHeaderTest, ReadsTheDeclaredSize) {
  const auto header = readPictureHeader(GetParam().header);
  // Has to stop the test on a mismatch: the comparisons below read the expected size, which is
  // empty for the refused cases.
  ASSERT_EQ(header.has_value(), GetParam().size.has_value());
  if (header) {
    EXPECT_EQ(header->width, GetParam().size->width);
    EXPECT_EQ(header->height, GetParam().size->height);
  }
}

// Sizes are written in each format's own byte order. PNG and JPEG put the high byte first: 0x13
// 0x88 is 5000 and 0x0B 0xB8 is 3000. Lossy WebP puts the low byte first: 0x80 0x07 is 0x0780, or
// 1920. Extended WebP stores each side less one in three bytes: 0x9F 0x0F 0x00 is 3999, so 4000.
INSTANTIATE_TEST_SUITE_P(
    Headers, PictureHeaderTest,
    ::testing::Values(
        HeaderCase{"png", kPngStart + bytes({0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0x13, 0x88, 0, 0, 0x0B, 0xB8}),
                   Size{5000, 3000}},
        HeaderCase{"png without IHDR first", kPngStart + bytes({0, 0, 0, 13, 'I', 'D', 'A', 'T', 0, 0, 1, 0, 0, 0, 1, 0}),
                   std::nullopt},
        HeaderCase{"png cut short", kPngStart + bytes({0, 0, 0, 13, 'I', 'H'}), std::nullopt},
        // A metadata segment, padding bytes, then a progressive frame: height before width.
        HeaderCase{"jpeg after a segment",
                   bytes({0xFF, 0xD8, 0xFF, 0xE1, 0, 6, 'E', 'x', 'i', 'f', 0xFF, 0xFF, 0xC2, 0, 17, 8, 0x0B, 0xB8, 0x0F,
                          0xA0}),
                   Size{4000, 3000}},
        HeaderCase{"jpeg whose table is not a frame",
                   bytes({0xFF, 0xD8, 0xFF, 0xC4, 0, 4, 1, 2, 0xFF, 0xC0, 0, 17, 8, 0, 10, 0, 20}), Size{20, 10}},
        HeaderCase{"jpeg with image data before a frame", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 8, 1, 1, 1, 1, 1, 1}),
                   std::nullopt},
        HeaderCase{"jpeg with a segment past the end", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF, 1}), std::nullopt},
        HeaderCase{"webp lossy",
                   std::string("RIFF") + bytes({0, 0, 0, 0}) + "WEBPVP8 " +
                       bytes({0, 0, 0, 0, 0, 0, 0, 0x9D, 0x01, 0x2A, 0x80, 0x07, 0x38, 0x04}),
                   Size{1920, 1080}},
        HeaderCase{"webp lossless",
                   // 14 bits of width − 1 (99), then 14 bits of height − 1 (49).
                   std::string("RIFF") + bytes({0, 0, 0, 0}) + "WEBPVP8L" +
                       bytes({0, 0, 0, 0, 0x2F, 0x63, 0x40, 0x0C, 0x00, 0, 0, 0, 0, 0}),
                   Size{100, 50}},
        HeaderCase{"webp extended",
                   std::string("RIFF") + bytes({0, 0, 0, 0}) + "WEBPVP8X" +
                       bytes({0, 0, 0, 0, 0, 0, 0, 0, 0x9F, 0x0F, 0x00, 0x9F, 0x0F, 0x00}),
                   Size{4000, 4000}},
        HeaderCase{"text", "not a picture at all", std::nullopt}, HeaderCase{"empty", "", std::nullopt}));

// A whole file of each format, cut or not, and what the rule makes of it.
const std::string kIhdr = bytes({0, 0, 0, 13, 'I', 'H', 'D', 'R'});
// Chunks are a four-byte length, a type, the data and a checksum. The IHDR length of 13 covers two
// four-byte sides and five more bytes. The checksums are the text "crc!", so these cases pass only
// while the header check leaves checksums alone. Without closed, the IEND chunk is missing, which
// is what counts as cut short.
std::string png(std::uint32_t width, std::uint32_t height, bool closed) {
  auto be = [](std::uint32_t v) { return bytes({int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)}); };
  std::string out = kPngStart + kIhdr + be(width) + be(height) + bytes({8, 6, 0, 0, 0}) + "crc!";
  out += be(4) + "IDAT" + "data" + "crc!";
  if (closed) out += be(0) + "IEND" + "crc!";
  return out;
}
// The first segment's length of 8 counts its own two bytes and the six of the thumbnail, whose end
// marker must not be taken for the picture's. The scan data holds FF 00, an escaped data byte, and
// FF D0, a restart marker; neither ends the picture. Only the final FF D9 does, and it is left out
// when closed is false. Each side has two bytes, so 65535 is the largest that fits.
std::string jpeg(int width, int height, bool closed) {
  std::string out = bytes({0xFF, 0xD8, 0xFF, 0xE1, 0, 8}) + bytes({0xFF, 0xD8, 0, 0, 0xFF, 0xD9});  // a thumbnail's end
  out += bytes({0xFF, 0xC0, 0, 11, 8, height >> 8, height & 255, width >> 8, width & 255, 1, 1, 0x11, 0});
  out += bytes({0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0}) + bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56});
  if (closed) out += bytes({0xFF, 0xD9});
  return out;
}
// The string is 32 bytes long and a RIFF size counts what follows the first eight, here 24. A
// declared 22 is therefore covered, while 4000 reaches past the end. Only the low two bytes of the
// size are written.
std::string webp(std::uint32_t declared) {
  std::string out = "RIFF" + bytes({int(declared & 255), int((declared >> 8) & 255), 0, 0}) + "WEBPVP8X" +
                    bytes({10, 0, 0, 0, 0, 0, 0, 0, 0x9F, 0x0F, 0x00, 0x9F, 0x0F, 0x00, 0, 0});
  return out;
}

// Each file goes through both steps, and a refusal is matched by its beginning only, so the rest
// of the message may change. Cutting the PNG at 20 bytes leaves the signature, chunk length, type
// and width but no height, so it counts as no PNG at all and not as cut short. A square of 8192 is
// still accepted.
TEST(PictureRefusal, RefusesWhatCannotOrMustNotBeDecoded) {
  const struct {
    const char* name;
    std::string file;
    const char* refusal;  // the start of it; nullptr: decoded
  } cases[] = {
      {"png", png(640, 480, true), nullptr},
      {"png cut short", png(640, 480, false), "is cut short"},
      {"png cut inside its header", png(640, 480, true).substr(0, 20), "is not a PNG"},
      {"png claiming 60000x60000", png(60000, 60000, true), "declares 60000x60000 pixels (3600 megapixels)"},
      {"png of 20000x20000", png(20000, 20000, true), "declares 20000x20000"},
      {"png at the limit", png(8192, 8192, true), nullptr},
      {"png of no pixels", png(0, 480, true), "declares a size of 0x480"},
      {"jpeg", jpeg(1600, 1200, true), nullptr},
      {"jpeg cut short", jpeg(1600, 1200, false), "is cut short"},
      {"jpeg whose frame claims 60000x60000", jpeg(60000, 60000, true), "declares 60000x60000"},
      {"webp", webp(22), nullptr},
      {"webp cut short", webp(4000), "is cut short"},
      {"text renamed", "<scene>not a picture</scene>", "is not a PNG, JPEG or WebP picture"},
      {"empty file", "", "is not a PNG"},
  };
  for (const auto& c : cases) {
    const auto refusal = pictureRefusal(readPictureHeader(c.file));
    if (c.refusal == nullptr) {
      EXPECT_EQ(refusal, std::nullopt) << c.name;
    } else {
      ASSERT_TRUE(refusal.has_value()) << c.name;
      EXPECT_TRUE(refusal->starts_with(c.refusal)) << c.name << ": " << *refusal;
    }
  }
}

}  // namespace
}  // namespace engine::backend
