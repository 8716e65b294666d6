// Decoding each format at the size shown, the row-by-row shrink, and what is refused.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "platform/backend/pictures/FormatDecoders.h"
#include "platform/backend/pictures/PictureDecoder.h"
#include "platform/backend/pictures/RowShrinker.h"

namespace engine::backend {
namespace {

using fixtures::JpegKind;
using fixtures::PngKind;
using fixtures::TempFolder;
using fixtures::writeJpeg;
using fixtures::writePicture;
using fixtures::writePng;

std::vector<std::uint8_t> shrunk(const std::vector<std::uint8_t>& rgba, PixelSize from, PixelSize to) {
  std::vector<std::uint8_t> out;
  RowShrinker shrinker(from, to, out);
  for (int y = 0; y < from.height; ++y) shrinker.push(rgba.data() + static_cast<std::size_t>(y * from.width) * 4);
  EXPECT_TRUE(shrinker.complete());
  return out;
}

TEST(Shrink, AveragesTheCoveredPixels) {
  // 3x1 of black, white, black down to 2x1: each half takes one and a half pixels.
  const std::vector<std::uint8_t> row{0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255};
  const auto out = shrunk(row, {3, 1}, {2, 1});
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[0], 85);
  EXPECT_EQ(out[3], 255);
  EXPECT_EQ(out[4], 85);
}

// Against the plain definition in floating point: each result pixel the area-weighted mean of the
// source pixels under it.
TEST(Shrink, MatchesTheAreaAverageWithinRounding) {
  struct Case {
    PixelSize from, to;
  };
  for (const Case c : {Case{{37, 23}, {10, 7}}, Case{{64, 64}, {64, 17}}, Case{{50, 9}, {49, 9}}, Case{{5, 5}, {1, 1}},
                       Case{{16, 12}, {16, 12}}}) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> source(static_cast<std::size_t>(c.from.width * c.from.height) * 4);
    for (auto& v : source) v = static_cast<std::uint8_t>(random() & 0xFF);
    const auto out = shrunk(source, c.from, c.to);
    const double sx = static_cast<double>(c.from.width) / c.to.width, sy = static_cast<double>(c.from.height) / c.to.height;
    auto overlap = [](double a0, double a1, int i) { return std::max(0.0, std::min(a1, i + 1.0) - std::max(a0, double(i))); };
    int worst = 0;
    for (int oy = 0; oy < c.to.height; ++oy)
      for (int ox = 0; ox < c.to.width; ++ox)
        for (int ch = 0; ch < 4; ++ch) {
          double sum = 0;
          for (int y = 0; y < c.from.height; ++y)
            for (int x = 0; x < c.from.width; ++x)
              sum += overlap(ox * sx, (ox + 1) * sx, x) * overlap(oy * sy, (oy + 1) * sy, y) *
                     source[static_cast<std::size_t>((y * c.from.width + x) * 4 + ch)];
          const int expected = static_cast<int>(std::lround(sum / (sx * sy)));
          worst = std::max(worst, std::abs(expected - out[static_cast<std::size_t>((oy * c.to.width + ox) * 4 + ch)]));
        }
    EXPECT_LE(worst, 1) << c.from.width << "x" << c.from.height << " to " << c.to.width << "x" << c.to.height;
  }
}

using Rgba = std::array<std::uint8_t, 4>;

// Pixels rows top first, each as colourOf(x, y) gives it.
template <class ColourOf>
std::vector<std::uint8_t> pixelsOf(int w, int h, ColourOf colourOf) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = colourOf(x, y);
      rgba.insert(rgba.end(), c.begin(), c.end());
    }
  return rgba;
}

class Decoding : public ::testing::Test {
 protected:
  std::string bytesOf(const std::string& name) {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Top half blue, bottom half red, as writePicture makes it.
  static void expectBlueOverRed(const DecodedPicture& p) {
    const auto at = [&](int x, int y, int c) { return p.rgba[static_cast<std::size_t>((y * p.size.width + x) * 4 + c)]; };
    const int w = p.size.width, h = p.size.height;
    for (const int x : {0, w / 2, w - 1}) {
      EXPECT_GT(at(x, 0, 2), 200);
      EXPECT_LT(at(x, 0, 0), 50);
      EXPECT_GT(at(x, h - 1, 0), 200);
      EXPECT_LT(at(x, h - 1, 2), 50);
      EXPECT_EQ(at(x, h - 1, 3), 255);
    }
  }
  TempFolder folder_;
};

// Each format, and for JPEG each reduction the library decodes at (an eighth, a quarter, a half,
// none) before the last exact step.
TEST_F(Decoding, EveryFormatDecodesAtTheSizeThatFitsTheLimit) {
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  struct Case {
    const char* file;
    PixelSize limit, size;
  };
  for (const Case c : {Case{"photo.jpg", {90, 90}, {90, 68}}, Case{"photo.jpg", {150, 150}, {150, 113}},
                       Case{"photo.jpg", {350, 350}, {350, 263}}, Case{"photo.jpg", {700, 700}, {700, 525}},
                       Case{"photo.jpg", {0, 0}, {800, 600}}, Case{"photo.png", {100, 100}, {100, 75}},
                       Case{"photo.png", {0, 0}, {800, 600}}, Case{"photo.webp", {100, 100}, {100, 75}},
                       Case{"photo.webp", {0, 0}, {800, 600}}}) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.limit.width));
    ASSERT_TRUE(writePicture(folder_.path() / c.file, 800, 600, red, &blue));
    std::string error;
    const auto p = decodePicture(bytesOf(c.file), c.limit, error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->source, (PixelSize{800, 600}));
    EXPECT_EQ(p->size, c.size);
    ASSERT_EQ(p->rgba.size(), static_cast<std::size_t>(c.size.width * c.size.height) * 4);
    expectBlueOverRed(*p);
  }
}

TEST_F(Decoding, EveryKindOfPngComesOutAsTheSameRgba) {
  // A grey ramp with a band of half-transparent pixels: what each kind can store of it.
  const int w = 40, h = 30;
  const auto rgba = pixelsOf(w, h, [](int x, int y) {
    const auto v = static_cast<std::uint8_t>(x * 6);
    return Rgba{v, v, v, static_cast<std::uint8_t>(y < 10 ? 128 : 255)};
  });
  for (const PngKind kind : {PngKind::Rgba, PngKind::Rgb, PngKind::Grey, PngKind::Grey16, PngKind::InterlacedRgba}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ASSERT_TRUE(writePng(folder_.path() / "kind.png", w, h, rgba, kind));
    std::string error;
    const auto p = decodePicture(bytesOf("kind.png"), {20, 20}, error);
    ASSERT_TRUE(p) << error;
    ASSERT_EQ(p->size, (PixelSize{20, 15}));
    const bool alpha = kind == PngKind::Rgba || kind == PngKind::InterlacedRgba;
    const std::uint8_t* topRight = p->rgba.data() + 19 * 4;
    const std::uint8_t* bottomRight = p->rgba.data() + (14 * 20 + 19) * 4;
    EXPECT_EQ(bottomRight[0], 231);  // the mean of 228 and 234
    EXPECT_EQ(bottomRight[1], bottomRight[0]);
    EXPECT_EQ(bottomRight[3], 255);
    EXPECT_EQ(topRight[3], alpha ? 128 : 255);
    EXPECT_EQ(topRight[0], alpha ? 116 : 231);  // premultiplied where there is alpha
  }
}

TEST_F(Decoding, EveryKindOfJpegComesOutAsRgb) {
  // Left half orange, right half blue; a grey file keeps the red of each.
  const int w = 400, h = 300;
  const Rgba left{200, 120, 40, 255}, right{40, 90, 220, 255};
  const auto rgba = pixelsOf(w, h, [&](int x, int) { return x < w / 2 ? left : right; });
  for (const JpegKind kind : {JpegKind::Progressive, JpegKind::Grey, JpegKind::AdobeCmyk}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ASSERT_TRUE(writeJpeg(folder_.path() / "kind.jpg", w, h, rgba, kind));
    std::string error;
    const auto p = decodePicture(bytesOf("kind.jpg"), {90, 90}, error);
    ASSERT_TRUE(p) << error;
    ASSERT_EQ(p->size, (PixelSize{90, 68}));
    for (const auto& [x, expected] : {std::pair{20, left}, std::pair{70, right}}) {
      const std::uint8_t* got = p->rgba.data() + (34 * 90 + x) * 4;
      for (int c = 0; c < 3; ++c) {
        const int want = kind == JpegKind::Grey ? expected[0] : expected[static_cast<std::size_t>(c)];
        EXPECT_NEAR(got[c], want, 6) << "x " << x << " channel " << c;
      }
      EXPECT_EQ(got[3], 255);
    }
  }
}

// The header check before them refuses most files cut short; the decoders tell them too, each
// as its library sees the data end, and refuse a picture that is not the size its header gave.
TEST_F(Decoding, EachDecoderRefusesAPictureCutShortOrOfAnotherSize) {
  const Color grey{0.5f, 0.5f, 0.5f, 1}, white{1, 1, 1, 1};
  using Decoder = std::optional<DecodedPicture> (*)(std::string_view, PixelSize, PixelSize, std::string&);
  for (const auto& [file, decoder] : {std::pair<const char*, Decoder>{"cut.jpg", decodeJpeg}, {"cut.png", decodePng},
                                      {"cut.webp", decodeWebp}}) {
    SCOPED_TRACE(file);
    // Noise would compress too well to cut inside the pixels; halves of two colours are enough.
    ASSERT_TRUE(writePicture(folder_.path() / file, 256, 256, grey, &white));
    const std::string whole = bytesOf(file);
    std::string error;
    ASSERT_TRUE(decoder(whole, {256, 256}, {64, 64}, error)) << error;
    EXPECT_FALSE(decoder(whole.substr(0, whole.size() * 3 / 4), {256, 256}, {64, 64}, error));
    EXPECT_EQ(error, kCutShort);
    EXPECT_FALSE(decoder(whole, {256, 255}, {64, 64}, error));
    EXPECT_EQ(error, "cannot be decoded: its header declares one size and its picture has another");
  }
}

TEST_F(Decoding, BrokenBytesAreAnErrorNotACrash) {
  std::string error;
  for (const std::string& bytes : {std::string("not a picture at all"), std::string(), std::string("\xFF\xD8\xFF", 3),
                                  std::string("\x89PNG\r\n\x1A\n", 8), std::string("RIFF\0\0\0\0WEBPVP8 ", 16)}) {
    error.clear();
    EXPECT_FALSE(decodePicture(bytes, {100, 100}, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine::backend
