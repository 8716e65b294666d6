// Line breaking, alignment and measuring, against a fixed-width stand-in font and the real one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/text/FontLibrary.h"
#include "platform/backend/text/TextLayout.h"

namespace engine::backend {
namespace {

// Every character half an em wide; the glyph index is the byte, so lines can be read back.
class FixedShaper : public TextShaper {
 public:
  // The returned reference is to a member that the next call overwrites, so a caller has to use or
  // copy the glyphs before shaping again. The style is ignored: bold text is as wide as regular
  // here.
  const std::vector<ShapedGlyph>& shape(std::string_view utf8, FontStyle) override {
    out_.clear();
    for (std::size_t i = 0; i < utf8.size(); ++i)
      out_.push_back({static_cast<unsigned char>(utf8[i]), static_cast<std::uint32_t>(i), 0.5f, {0, 0}});
    return out_;
  }
  FontMetrics metrics(FontStyle) const override { return {0.8f, 0.2f, 1.2f}; }

 private:
  std::vector<ShapedGlyph> out_;
};

// One run that is not bold, at size 10 unless told otherwise, which makes a character 5 units
// wide.
std::vector<StyledRun> plain(std::string text, float size = 10) { return {{std::move(text), size}}; }

// Turns the glyphs of each line back into text through the line's first index and count. Spaces
// dropped at a break are missing from the result, and an empty line gives an empty string.
std::vector<std::string> linesOf(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const TextLine& line : layout.lines) {
    std::string s;
    for (std::size_t i = 0; i < line.glyphCount; ++i) s += static_cast<char>(layout.glyphs[line.firstGlyph + i].glyph);
    out.push_back(s);
  }
  return out;
}

// One text, the box width it is broken in, and the lines expected. A width of 0 stands for no
// limit, as does wrap being false; line ends in the text still break the line when it wraps.
struct BreakCase {
  const char* text;
  float width;
  bool wrap;
  std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

// The limit is inclusive: "hello world" is 11 * 5 = 55 wide and stays whole in 55, but breaks in
// 40. A word too long for the box is cut where it fills up, so 20 units take four letters at a
// time. Spaces at such a break vanish, while those after a written line end stay.
TEST_P(LineBreaking, BreaksWhereExpected) {
  FixedShaper shaper;
  const BreakCase& c = GetParam();
  TextBox box;
  box.size = {c.width, 100};
  box.wrap = c.wrap;
  EXPECT_EQ(linesOf(layoutText(shaper, plain(c.text), box)), c.lines);
}

// Characters are 5 units wide at size 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(BreakCase{"hello world", 100, true, {"hello world"}},
                      BreakCase{"hello world", 40, true, {"hello", "world"}},
                      BreakCase{"hello world", 55, true, {"hello world"}},  // fits exactly
                      BreakCase{"one two three", 40, true, {"one two", "three"}},
                      BreakCase{"a\nb", 100, true, {"a", "b"}},
                      BreakCase{"a\n\nb", 100, true, {"a", "", "b"}},
                      BreakCase{"a\r\nb\rc", 100, true, {"a", "b", "c"}},
                      BreakCase{"a\n", 100, true, {"a", ""}},
                      BreakCase{"abcdefghij", 20, true, {"abcd", "efgh", "ij"}},
                      BreakCase{"ab abcdefgh", 20, true, {"ab", "abcd", "efgh"}},
                      BreakCase{"hello world", 20, false, {"hello world"}},
                      BreakCase{"hello world", 0, true, {"hello world"}},
                      BreakCase{"aaa     bbb", 20, true, {"aaa", "bbb"}},
                      BreakCase{"a\n  b", 100, true, {"a", "  b"}},
                      BreakCase{"", 100, true, {}}));

// "ab he" is 25 wide and would fit in 30 by itself, so breaking at the end of the run would split
// the word. The whole "ab hello" needs 40, so the break goes to the space.
TEST(TextLayout, AWordAcrossRunsStaysTogether) {
  FixedShaper shaper;
  std::vector<StyledRun> runs{{"ab he", 10, false}, {"llo", 10, true}};
  TextBox box;
  box.size = {30, 100};
  const TextLayout layout = layoutText(shaper, runs, box);
  EXPECT_EQ(linesOf(layout), (std::vector<std::string>{"ab", "hello"}));
  // The last glyph is the "o" of the second run: joining the word does not blend the styles of its
  // parts.
  EXPECT_EQ(layout.glyphs.back().style, FontStyle::Bold);
}

// The text is 25 wide with its three spaces and 10 without. Aligned right in 100, the line starts
// at 90, and the last glyph kept is the "b" at 95.
TEST(TextLayout, TrailingSpacesDoNotCountForWidthOrAlignment) {
  FixedShaper shaper;
  TextBox box;
  box.size = {100, 100};
  box.horizontal = HorizontalAlign::Right;
  const TextLayout layout = layoutText(shaper, plain("ab   "), box);
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_FLOAT_EQ(layout.lines[0].width, 10);
  EXPECT_FLOAT_EQ(layout.lines[0].left, 90);
  EXPECT_FLOAT_EQ(layout.glyphs.back().origin.x, 95);
}

// Places are in box units with y growing upwards, so a block at the top has the larger baseline.
struct AlignCase {
  HorizontalAlign h;
  VerticalAlign v;
  float left;      // of the first line
  float baseline;  // of the first line
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

// The second baseline is checked relative to the first: alignment must move the block as a whole
// and leave the 12 units between lines alone.
TEST_P(Alignment, PlacesTheBlockInTheBox) {
  FixedShaper shaper;
  TextBox box;
  box.size = {100, 50};
  box.horizontal = GetParam().h;
  box.vertical = GetParam().v;
  // Two lines of 12 units each; "abcd" is 20 wide.
  const TextLayout layout = layoutText(shaper, plain("abcd\nab"), box);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[0].left, GetParam().left);
  EXPECT_FLOAT_EQ(layout.lines[0].baseline, GetParam().baseline);
  EXPECT_FLOAT_EQ(layout.lines[1].baseline, GetParam().baseline - 12);
  EXPECT_EQ(layout.contentSize, Vector2(20, 24));
}

// The top baseline is 50 - 8 = 42. In the middle, the 24 units of text leave 26 spare, 13 of them
// above, so 50 - 13 - 8 = 29. At the bottom it is 24 - 8 = 16. Centred, the first line starts at
// (100 - 20) / 2 = 40.
INSTANTIATE_TEST_SUITE_P(Cases, Alignment,
                         ::testing::Values(AlignCase{HorizontalAlign::Left, VerticalAlign::Top, 0, 42},
                                           AlignCase{HorizontalAlign::Center, VerticalAlign::Middle, 40, 29},
                                           AlignCase{HorizontalAlign::Right, VerticalAlign::Bottom, 80, 16}));

// The first line mixes sizes 10 and 20 and takes 20 * 1.2 = 24 from the larger. The second line
// end belongs to the size 10 run, so the empty line it closes is 12 tall, not 24.
TEST(TextLayout, ALineIsAsTallAsItsLargestRunAndEmptyLinesKeepTheirSize) {
  FixedShaper shaper;
  std::vector<StyledRun> runs{{"a", 10}, {"B\n", 20}, {"\nc", 10}};
  TextBox box;
  box.size = {100, 100};
  const TextLayout layout = layoutText(shaper, runs, box);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_FLOAT_EQ(layout.lines[0].height, 24);
  EXPECT_FLOAT_EQ(layout.lines[0].baseline, 100 - 16);
  EXPECT_FLOAT_EQ(layout.lines[1].height, 12);  // the empty line, in the size it was written in
  EXPECT_FLOAT_EQ(layout.lines[2].height, 12);
}

// At width 40 the two words stand on two lines: the wider is 5 * 5 = 25, the height 2 * 12 = 24.
// Width 0 leaves one line of 55 by 12.
TEST(TextLayout, MeasureGivesTheWrappedSize) {
  FixedShaper shaper;
  EXPECT_EQ(measureText(shaper, plain("hello world"), 40), Vector2(25, 24));
  EXPECT_EQ(measureText(shaper, plain("hello world"), 0), Vector2(55, 12));
}

// Only the presence of lines is required, not their measures: a negative size, a size that is not
// a number and zero line spacing must not crash or hang the layout.
TEST(TextLayout, OddSpacingAndSizesGiveNumbersNotFaults) {
  FixedShaper shaper;
  TextBox box;
  box.size = {10, 10};
  box.lineSpacing = 0;
  const TextLayout layout = layoutText(shaper, {{"ab cd", -3}, {"ef", std::nanf("")}}, box);
  EXPECT_FALSE(layout.lines.empty());
}

// Runs against the fonts installed on the machine, so these tests need the DejaVu packages named
// in the failure message.
class RealFont : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      fonts_ = FontLibrary::open(FontLibrary::defaultFolders({}));
    } catch (const std::exception& e) {
      // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
      // null fonts_.
      FAIL() << e.what() << " (fonts-dejavu-core and fonts-dejavu-extra are needed)";
    }
  }
  std::unique_ptr<FontLibrary> fonts_;
};

TEST_F(RealFont, LatinDiacriticsAndCyrillicHaveGlyphs) {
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

// Width must scale exactly with the size, so 30 gives three times the width at 10, without
// rounding to whole pixels at each size. Of several lines the widest counts, and the line ends add
// nothing.
TEST_F(RealFont, MeasuresLinearlyInSizeAndByTheWidestLine) {
  const float w10 = fonts_->width("Čačak", 10, false, false);
  EXPECT_GT(w10, 10);
  EXPECT_NEAR(fonts_->width("Čačak", 30, false, false), 3 * w10, 1e-3f);
  EXPECT_GT(fonts_->width("Čačak", 10, true, false), w10);
  EXPECT_FLOAT_EQ(fonts_->width("ab\nČačak\r\nc", 10, false, false), w10);
  EXPECT_NEAR(fonts_->lineHeight(20), 20 * 1.164f, 0.01f);
}

TEST_F(RealFont, InvalidUtf8ShowsAsReplacementCharacters) {
  // The literal is split because a hex escape takes in as many hex digits as follow, and the b
  // would become part of it. Three glyphs are the least: "a", "b" and one replacement for the two
  // bad bytes.
  const auto& glyphs = fonts_->shape("a\xff\xfe" "b", FontStyle::Regular);
  EXPECT_GE(glyphs.size(), 3u);
  EXPECT_GT(fonts_->width("\xc3", 10, false, false), 0);
}

TEST_F(RealFont, ControlCharactersShowNoBoxes) {
  // A carriage return takes no room and a tab takes that of a space.
  EXPECT_FLOAT_EQ(fonts_->width("ab\r", 10, false, false), fonts_->width("ab", 10, false, false));
  EXPECT_FLOAT_EQ(fonts_->width("a\tb", 10, false, false), fonts_->width("a b", 10, false, false));
  for (const ShapedGlyph& g : fonts_->shape("a\x01b\r", FontStyle::Regular)) EXPECT_NE(g.glyph, 0u);
}

TEST_F(RealFont, LayoutSizeAgreesWithWidthsOfItsLines) {
  const std::vector<StyledRun> runs{{"Dobro došli u Čačak", 20}};
  const float one = fonts_->width("Dobro došli u Čačak", 20, false, false);
  EXPECT_NEAR(fonts_->layoutSize(runs, 0).x, one, 0.01f);
  // At 0.7 of its full width the sentence no longer fits on one line but does on two, hence the
  // height of two lines below.
  const Vector2 wrapped = fonts_->layoutSize(runs, one * 0.7f);
  EXPECT_LT(wrapped.x, one * 0.7f);
  EXPECT_NEAR(wrapped.y, 2 * fonts_->lineHeight(20), 0.01f);
}

// Coverage holds one entry per pixel, with no padding between rows. Size 0 must give an empty
// bitmap and no error.
TEST_F(RealFont, RasterisesCoverageWithBearings) {
  const auto& glyphs = fonts_->shape("Ž", FontStyle::Regular);
  ASSERT_EQ(glyphs.size(), 1u);
  const GlyphBitmap b = fonts_->rasterize(FontStyle::Regular, glyphs[0].glyph, 32);
  EXPECT_GT(b.width, 10);
  EXPECT_GT(b.top, 24);  // the caron rises above the capital height
  EXPECT_EQ(b.coverage.size(), static_cast<std::size_t>(b.width * b.height));
  EXPECT_TRUE(fonts_->rasterize(FontStyle::Regular, glyphs[0].glyph, 0).coverage.empty());
}

}  // namespace
}  // namespace engine::backend
