/*
 * Checks how styled text is broken into lines, placed and measured, first on the layout functions
 * and then through a label. The helpers parse a text at size 20, break it at a given width and
 * flatten the lines into one string, so a table can compare whole layouts. Positions, heights and
 * extents are checked on the lines themselves.
 */
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Text.h"

using engine::SimpleTextMeasurer;
using engine::TextLine;
using engine::TextStyle;

namespace {

// Lines as texts joined by '|'. The simple measurer at size 20: 10 per code point, lines 24 apart.
std::string shown(const std::vector<TextLine>& lines) {
  // An empty line adds nothing between its bars, so two line feeds in a row show as "||" and a
  // final one as a trailing bar.
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "|";
    for (const auto& p : lines[i].pieces) out += p.text;
  }
  return out;
}

std::vector<TextLine> layOut(const std::string& text, float width, bool wrap = true) {
  static const SimpleTextMeasurer measurer;
  return engine::breakLines(engine::parseRichText(text, TextStyle{20, {0, 0, 0, 1}}), width, wrap, measurer);
}

}  // namespace

// A line may fill its width exactly: "one two" is 7 code points, 70 wide, so it stays whole at 70
// and breaks at 69. The space at a break belongs to neither line.
TEST(TextLayout, BreaksAtSpacesLineFeedsAndInsideOverlongWords) {
  const struct {
    const char* text;
    float width;
    const char* lines;
  } cases[] = {
      {"one two three", 1000, "one two three"},
      {"one two three", 100, "one two|three"},
      {"one two three", 70, "one two|three"},
      {"one two three", 69, "one|two|three"},
      {"first\nsecond", 1000, "first|second"},
      {"a\n\nb", 1000, "a||b"},
      {"~word~\n", 1000, "~word~|"},
      {"abcdefghij", 40, "abcd|efgh|ij"},
      {"<b>bo</b>ld word", 40, "bold|word"},  // one word across two runs
      {"  indented", 1000, "  indented"},
      {"", 100, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(layOut(c.text, c.width)), c.lines) << c.text << " at " << c.width;
  EXPECT_EQ(shown(layOut("one two three", 10, false)), "one two three") << "without wrap only line feeds break";
}

TEST(TextLayout, LinesArePlacedAndMeasuredWithTheirStyles) {
  const auto lines = layOut("ab <size=40>cd</size>\n\nx", 1000);
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(lines[0].pieces.size(), 2u);
  // "ab " with its space takes 3 times 10, so the second piece starts at 30; its two code points
  // at size 40 are 20 wide each.
  EXPECT_EQ(lines[0].pieces[1].x, 30);
  EXPECT_EQ(lines[0].pieces[1].width, 40);
  EXPECT_EQ(lines[0].width, 70);
  EXPECT_FLOAT_EQ(lines[0].height, 48) << "the tallest style sets the line";
  EXPECT_FLOAT_EQ(lines[1].height, 24) << "an empty line keeps the height it was written in";
  // The extent is the widest line, 70, by the sum of the heights, 48 + 24 + 24.
  EXPECT_EQ(engine::linesExtent(lines), engine::Vector2(70, 96));
}

TEST(TextLayout, ALabelMeasuresItsPreferredSize) {
  const SimpleTextMeasurer measurer;
  engine::Text label;
  label.fontSize = 20;
  label.text = "one two three";
  EXPECT_FLOAT_EQ(label.preferredWidth(measurer), 130);
  // The 130 wide text does not fit in 100 and breaks into two lines of 24.
  EXPECT_FLOAT_EQ(label.preferredHeight(100, measurer), 48);
  label.wrap = false;
  EXPECT_FLOAT_EQ(label.preferredHeight(100, measurer), 24);
  label.richText = false;
  label.text = "<b>x</b>";
  EXPECT_EQ(label.runs().size(), 1u);
  EXPECT_EQ(label.runs()[0].text, "<b>x</b>");
  label.text = "\xE2\x82\xAC\xFF";  // a euro sign and a stray byte: two code points
  EXPECT_FLOAT_EQ(label.preferredWidth(measurer), 20);
}
