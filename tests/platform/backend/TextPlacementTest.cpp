// Glyphs placed on the lines the engine broke, against a fixed-width stand-in font.
#include "platform/backend/text/TextPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/text/PlacedTextCache.h"
#include "platform/draw/TextBlock.h"

namespace engine::backend {
namespace {

// Every character half an em wide, lines 1.2 em apart, as the simple measurer has it; the glyph
// index is the byte, so lines can be read back.
class FixedShaper : public TextShaper {
 public:
  const std::vector<ShapedGlyph>& shape(std::string_view utf8, FontStyle) override {
    // Counted so that the cache test can tell a stored placement from one shaped anew.
    ++calls;
    out_.clear();
    for (std::size_t i = 0; i < utf8.size(); ++i)
      out_.push_back({static_cast<unsigned char>(utf8[i]), static_cast<std::uint32_t>(i), 0.5f, {0, 0}});
    return out_;
  }
  FontMetrics metrics(FontStyle) const override { return {0.8f, 0.2f, 1.2f}; }
  int calls = 0;

 private:
  std::vector<ShapedGlyph> out_;
};

// Black text of the given size; its last flag stays false.
TextStyle sized(float size, bool bold = false) { return {size, {0, 0, 0, 1}, bold, false}; }

// The lines are broken here by the measurer, before the shaper sees the text. Both have to agree
// on the character width, or the glyphs would not fit the lines. The default alignment is left and
// top.
TextBlock block(const std::vector<TextRun>& runs, Vector2 box, Vector2 alignment = {0, 0}) {
  static const SimpleTextMeasurer measurer;
  return blockOf(runs, box, true, alignment, measurer);
}

std::vector<std::string> linesOf(const PlacedText& placed) {
  std::vector<std::string> out;
  for (const PlacedLine& line : placed.lines) {
    std::string s;
    for (std::size_t i = 0; i < line.glyphCount; ++i) s += static_cast<char>(placed.glyphs[line.firstGlyph + i].glyph);
    out.push_back(s);
  }
  return out;
}

// "ab hello" is 40 wide in a box of 30, and "hello x" is 35, so the text breaks at both the space
// and the tab, and neither leaves a glyph.
TEST(TextPlacement, GlyphsFollowTheBrokenLinesAndTheirStyles) {
  FixedShaper shaper;
  // Characters are 5 units wide at size 10.
  const PlacedText placed = placeText(shaper, block({{"ab he", sized(10)}, {"llo\tx", sized(10, true)}}, {30, 100}));
  EXPECT_EQ(linesOf(placed), (std::vector<std::string>{"ab", "hello", "x"}));
  // Glyphs are numbered across lines: 0 and 1 are "ab", 2 is the "h" that opens the second line,
  // and 4 is the first "l" of the bold run, two characters or 10 units in.
  EXPECT_EQ(placed.glyphs[2].origin.x, 0);
  EXPECT_EQ(placed.glyphs[4].origin.x, 10) << "the second run goes on where the first ended";
  EXPECT_EQ(placed.glyphs[4].style, FontStyle::Bold);
}

// The alignment is the share of the spare room put before the text, from 0 for left and top to 1
// for right and bottom.
struct AlignCase {
  Vector2 alignment;
  float left;      // of the first line
  float baseline;  // of the first line
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PlacesTheLinesInTheBox) {
  FixedShaper shaper;
  // Two lines of 12 units each; "abcd" is 20 wide.
  const PlacedText placed = placeText(shaper, block({{"abcd\nab", sized(10)}}, {100, 50}, GetParam().alignment));
  ASSERT_EQ(placed.lines.size(), 2u);
  EXPECT_FLOAT_EQ(placed.lines[0].left, GetParam().left);
  EXPECT_FLOAT_EQ(placed.lines[0].baseline, GetParam().baseline);
  EXPECT_FLOAT_EQ(placed.lines[1].baseline, GetParam().baseline - 12);
  EXPECT_EQ(placed.contentSize, Vector2(20, 24));
}

// With 0.5 the first line starts at (100 - 20) * 0.5 = 40. Of the 50 - 24 = 26 units spare in
// height, 13 go above, so the baseline is 50 - 13 - 8 = 29.
INSTANTIATE_TEST_SUITE_P(Cases, Alignment,
                         ::testing::Values(AlignCase{{0, 0}, 0, 42}, AlignCase{{0.5f, 0.5f}, 40, 29},
                                           AlignCase{{1, 1}, 80, 16}));

TEST(TextPlacement, ALineSitsOnTheBaselineOfItsLargestRun) {
  FixedShaper shaper;
  const PlacedText placed = placeText(shaper, block({{"a", sized(10)}, {"B\n", sized(20)}, {"\nc", sized(10)}}, {100, 100}));
  ASSERT_EQ(placed.lines.size(), 3u);
  EXPECT_FLOAT_EQ(placed.lines[0].height, 24);
  EXPECT_FLOAT_EQ(placed.lines[0].baseline, 100 - 16);
  EXPECT_FLOAT_EQ(placed.lines[1].height, 12);
  // Below the lines of 24 and 12, the third has its baseline 0.8 * 10 = 8 under its own top: 100 -
  // 24 - 12 - 8 = 56.
  EXPECT_FLOAT_EQ(placed.lines[2].baseline, 100 - 24 - 12 - 8);
}

TEST(TextPlacement, PiecesOfUnknownRunsAndOddSizesGiveNumbersNotFaults) {
  FixedShaper shaper;
  TextBlock odd = block({{"ab cd", sized(-3)}, {"ef", sized(std::nanf(""))}}, {10, 10});
  EXPECT_FALSE(placeText(shaper, odd).lines.empty());
  // The block keeps its broken lines but has no styles left for their pieces to refer to; such
  // pieces must be passed over, giving no glyphs.
  odd.styles.clear();
  EXPECT_TRUE(placeText(shaper, odd).glyphs.empty());
}

// A block survives endFrame if it was placed since the endFrame before. One frame without it drops
// it, and placing it again has to shape it again.
TEST(PlacedTextCache, PlacesABlockOnceWhileItIsDrawn) {
  FixedShaper shaper;
  PlacedTextCache cache(shaper);
  auto steady = std::make_shared<const TextBlock>(block({{"one two", sized(10)}}, {100, 20}));
  cache.place(steady);
  // Taken after the first placement, which has to shape; the three frames that follow must not
  // raise it.
  const int shapes = shaper.calls;
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(linesOf(cache.place(steady)), (std::vector<std::string>{"one two"}));
    cache.endFrame();
  }
  EXPECT_EQ(shaper.calls, shapes);
  cache.endFrame();  // a frame without it
  EXPECT_EQ(cache.size(), 0u);
  cache.place(steady);
  EXPECT_GT(shaper.calls, shapes);
}

}  // namespace
}  // namespace engine::backend
