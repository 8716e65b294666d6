// Shaping, measuring and rasterising with the real DejaVu faces.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "TestPictures.h"
#include "platform/backend/text/FontLibrary.h"
#include "platform/backend/text/FontTextMeasurer.h"
#include "platform/backend/text/TextPlacement.h"
#include "platform/draw/TextBlock.h"
#include "platform/io/Log.h"

namespace engine::backend {
namespace {

// Opens the installed fonts anew for each test. A failure in SetUp keeps the test body from
// running, so the bodies can use fonts_ without checking it.
class RealFont : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      fonts_ = FontLibrary::open(FontLibrary::defaultFolders({}));
    } catch (const std::exception& e) {
      FAIL() << e.what() << " (fonts-dejavu-core and fonts-dejavu-extra are needed)";
    }
  }
  std::unique_ptr<FontLibrary> fonts_;
};

TEST_F(RealFont, LatinDiacriticsAndCyrillicHaveGlyphs) {
  // All four styles are tried because each has a face of its own, and a letter may be missing from
  // just one of them.
  for (FontStyle style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldItalic})
    for (const char* text : {"čćšžđ ČĆŠŽĐ", "äöüß ÄÖÜ", "ЂЉЊЋЏ абвгдђжзијклљмнњ"}) {
      const auto& glyphs = fonts_->shape(text, style);
      ASSERT_FALSE(glyphs.empty());
      for (const ShapedGlyph& g : glyphs) EXPECT_NE(g.glyph, 0u) << text;  // 0 is the missing-glyph box
    }
}

TEST_F(RealFont, ShapingComposesACombiningMark) {
  // "c" and a combining caron shaped as one "č": same width, not a letter and a stray mark.
  EXPECT_NEAR(fonts_->width("c\xCC\x8C", 20, false, false), fonts_->width("č", 20, false, false), 0.01f);
}

TEST_F(RealFont, MeasuresLinearlyInSize) {
  const float w10 = fonts_->width("Čačak", 10, false, false);
  EXPECT_GT(w10, 10);
  // Size 30 must give three times the width of size 10. Widths are not rounded to whole pixels per
  // size, so a text keeps its proportions when it is scaled.
  EXPECT_NEAR(fonts_->width("Čačak", 30, false, false), 3 * w10, 1e-3f);
  EXPECT_GT(fonts_->width("Čačak", 10, true, false), w10);
  // The height of a line is a fixed multiple of the size: 20 * 1.164 = 23.28.
  EXPECT_NEAR(fonts_->lineHeight(20), 20 * 1.164f, 0.01f);
}

TEST_F(RealFont, InvalidUtf8ShowsAsReplacementCharacters) {
  // The literal is split because a "b" straight after \xfe would be read as part of the hex
  // number. The two bad bytes must leave at least one glyph between "a" and "b".
  const auto& glyphs = fonts_->shape("a\xff\xfe" "b", FontStyle::Regular);
  EXPECT_GE(glyphs.size(), 3u);
  // This is the first byte of a two-byte character with nothing after it, so the text ends in the
  // middle of a sequence.
  EXPECT_GT(fonts_->width("\xc3", 10, false, false), 0);
}

TEST_F(RealFont, ControlCharactersShowNoBoxes) {
  // A carriage return at the end adds no width, so text with CRLF line ends measures like text
  // without.
  EXPECT_FLOAT_EQ(fonts_->width("ab\r", 10, false, false), fonts_->width("ab", 10, false, false));
  for (const ShapedGlyph& g : fonts_->shape("a\x01b\r\t", FontStyle::Regular)) EXPECT_NE(g.glyph, 0u);
}

TEST_F(RealFont, PlacedTextHasTheSizeTheLineBreakerMeasured) {
  const FontTextMeasurer measurer(*fonts_);
  const std::vector<TextRun> runs{{"Dobro došli u Čačak", {20, {0, 0, 0, 1}, false, false}}};
  // A box of exactly this width still holds the text on one line. At 0.7 of it the text has to
  // break, and the height below shows that it breaks once.
  const float one = fonts_->width("Dobro došli u Čačak", 20, false, false);
  const PlacedText unwrapped = placeText(*fonts_, blockOf(runs, {one, 30}, true, {0, 0}, measurer));
  EXPECT_EQ(unwrapped.lines.size(), 1u);
  EXPECT_NEAR(unwrapped.contentSize.x, one, 0.01f);
  const TextBlock wrapped = blockOf(runs, {one * 0.7f, 60}, true, {0, 0}, measurer);
  const PlacedText placed = placeText(*fonts_, wrapped);
  // The sizes are compared exactly: placing the glyphs must not change the extent that the line
  // breaker worked out.
  EXPECT_EQ(placed.contentSize, linesExtent(wrapped.lines));
  EXPECT_LT(placed.contentSize.x, one * 0.7f);
  EXPECT_NEAR(placed.contentSize.y, 2 * fonts_->lineHeight(20), 0.01f);
  // The last glyph ends where the line breaker measured the line to end.
  const PlacedGlyph& last = placed.glyphs.back();
  // Advances are given for size 1 and are multiplied by 20 here. The text ends in "k", so that
  // glyph's origin plus its advance is the end of the last line.
  const float advance = fonts_->shape("k", FontStyle::Regular).front().advance * 20;
  EXPECT_NEAR(last.origin.x + advance, placed.lines.back().width, 0.01f);
}

TEST_F(RealFont, RasterisesCoverageWithBearings) {
  const auto& glyphs = fonts_->shape("Ž", FontStyle::Regular);
  // The letter is a single code point and must come out as one glyph, with the caron as part of
  // it.
  ASSERT_EQ(glyphs.size(), 1u);
  const GlyphBitmap b = fonts_->rasterize(FontStyle::Regular, glyphs[0].glyph, 32);
  EXPECT_GT(b.width, 10);
  EXPECT_GT(b.top, 24);  // the caron rises above the capital height
  // Coverage has one byte for each pixel, row after row without padding.
  EXPECT_EQ(b.coverage.size(), static_cast<std::size_t>(b.width * b.height));
  // Size 0 gives an empty bitmap instead of an error.
  EXPECT_TRUE(fonts_->rasterize(FontStyle::Regular, glyphs[0].glyph, 0).coverage.empty());
}

// Only the regular face is read at the start; a face that turns out unreadable when text first
// asks for it is one log line, and the regular face draws that text.
TEST(LazyFaces, AFaceIsReadWhenFirstAskedForAndAnUnreadableOneFallsBackToRegular) {
  const fixtures::TempFolder folder;
  const auto system = FontLibrary::defaultFolders({}).back();
  // Only the regular face, the first in the list, is a real copy. The loop below fills the other
  // files with text, so they exist but cannot be read as fonts.
  std::filesystem::copy_file(system / FontLibrary::kFaceFiles[0], folder.path() / FontLibrary::kFaceFiles[0]);
  for (std::size_t i = 1; i < FontLibrary::kFaceFiles.size(); ++i)
    std::ofstream(folder.path() / FontLibrary::kFaceFiles[i]) << "not a font";
  Log::instance().setEcho(false);
  // Empties the log, so that the check after opening sees only what opening itself wrote.
  Log::instance().takeNew();
  const auto fonts = FontLibrary::open({folder.path()});
  EXPECT_TRUE(Log::instance().takeNew().empty());
  // The first request for bold is what reads the broken file. Both widths then come from the
  // regular face, so they are equal to the last bit.
  EXPECT_EQ(fonts->width("Tower", 20, true, false), fonts->width("Tower", 20, false, false));
  // Asks for bold once more with a different text, so that no stored result can answer. The
  // failure must be remembered, or a second line would be logged.
  fonts->shape("again", FontStyle::Bold);
  const auto lines = Log::instance().takeNew();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("DejaVuSans-Bold.ttf; the regular face stands in"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace engine::backend
