/*
 * Breaks styled text into lines and checks where the breaks fall, what each line holds and how
 * large it is. The two broken helpers hand text or styled runs to breakLines with the simple
 * measurer, and shown joins the result into one string that a table can state. Since that measurer
 * gives each code point half the text size in width, the expected widths can be worked out by
 * counting letters.
 */
#include "platform/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The simple measurer at size 20: 10 per code point, lines 24 apart.
const TextStyle kPlain{20, {0, 0, 0, 1}, false, false};

// Lines as texts joined by '|'.
std::string shown(const std::vector<BrokenLine>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line leaves two bars side by side, as in "a||b", and one at the end leaves a
    // closing bar. No lines and a single empty line both come out as "".
    if (i > 0) out += "|";
    for (const auto& p : lines[i].pieces) out += p.text;
  }
  return out;
}

std::vector<BrokenLine> broken(const std::vector<TextRun>& runs, float width, bool wrap = true) {
  static const SimpleTextMeasurer measurer;
  return breakLines(runs, width, wrap, measurer);
}

std::vector<BrokenLine> broken(const std::string& text, float width, bool wrap = true) {
  return broken(std::vector<TextRun>{{text, kPlain}}, width, wrap);
}

TEST(LineBreaker, BreaksAtLineBreaksSpacesAndInsideOverlongWords) {
  // At 10 per letter "one two" is exactly 70 wide: it fits in 70 and breaks at 69. In "ab
  // abcdefgh" at 40 the long word starts on a fresh line before it is cut into fours; it does not
  // fill up the rest of the first.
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
      {"a\r\nb\rc", 1000, "a|b|c"},   // stored Windows and old Mac line ends break once each
      {"a\r\r\nb", 1000, "a||b"},
      {"~word~\n", 1000, "~word~|"},
      {"abcdefghij", 40, "abcd|efgh|ij"},
      {"ab abcdefgh", 40, "ab|abcd|efgh"},
      {"aaa     bbb", 40, "aaa|bbb"},  // the spaces at a wrap go
      {"ab   \ncd  ", 1000, "ab|cd"},  // and so do those at a line's end
      {"  indented", 1000, "  indented"},
      {"a\n  b", 1000, "a|  b"},
      {"", 100, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(broken(c.text, c.width)), c.lines) << c.text << " at " << c.width;
  EXPECT_EQ(shown(broken("one two three", 10, false)), "one two three") << "without wrap only line breaks break";
  EXPECT_EQ(shown(broken("one\rtwo", 10, false)), "one|two");
}

TEST(LineBreaker, ATabIsWhiteSpaceFourSpacesWide) {
  const auto lines = broken("a\tb", 1000);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pieces[0].text, "a    b") << "drawn as the spaces it was measured as";
  // One letter, four spaces and one letter, 10 each.
  EXPECT_FLOAT_EQ(lines[0].width, 60);
  EXPECT_EQ(shown(broken("ab\tcd", 40)), "ab|cd") << "a line may wrap at a tab";
  EXPECT_EQ(shown(broken("\tx", 1000)), "    x");
}

TEST(LineBreaker, AWordAcrossRunsStaysTogether) {
  TextStyle bold = kPlain;
  bold.bold = true;
  // "ab he" would fit in 60 by itself, but "hello" goes on into the bold run and "ab hello" needs
  // 80. So the break falls at the space, and "he" moves down with "llo", which starts 20 further
  // right.
  const auto lines = broken({{"ab he", kPlain}, {"llo", bold}}, 60);
  EXPECT_EQ(shown(lines), "ab|hello");
  ASSERT_EQ(lines[1].pieces.size(), 2u);
  EXPECT_EQ(lines[1].pieces[1].run, 1u);
  EXPECT_EQ(lines[1].pieces[1].x, 20);
}

TEST(LineBreaker, LinesAreMeasuredWithTheirStyles) {
  TextStyle large = kPlain;
  large.size = 40;
  // The first line break ends the large line, the second ends an empty one, and "x" makes the
  // third.
  const auto lines = broken({{"ab ", kPlain}, {"cd", large}, {"\n\nx", kPlain}}, 1000);
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(lines[0].pieces.size(), 2u);
  // "ab " takes 3 * 10 and "cd" at size 40 takes 2 * 20, so the line is 70 wide.
  EXPECT_EQ(lines[0].pieces[1].x, 30);
  EXPECT_EQ(lines[0].pieces[1].width, 40);
  EXPECT_EQ(lines[0].width, 70);
  EXPECT_FLOAT_EQ(lines[0].height, 48) << "the tallest style sets the line";
  EXPECT_FLOAT_EQ(lines[1].height, 24) << "an empty line keeps the height it was written in";
  // The widest line by the sum of the heights: 48 + 24 + 24 = 96.
  EXPECT_EQ(linesExtent(lines), Vector2(70, 96));
}

TEST(LineBreaker, OddSizesAndWidthsGiveLinesNotFaults) {
  TextStyle odd = kPlain;
  odd.size = -3;
  // What the lines hold is left open; a negative size and one that is not a number must still
  // return some.
  EXPECT_FALSE(broken({{"ab cd", odd}, {"ef", {std::nanf(""), {0, 0, 0, 1}, false, false}}}, 10).empty());
  EXPECT_EQ(shown(broken("ab cd", std::nanf(""))), "ab cd") << "no width to wrap at";
  // The first three bytes form one UTF-8 code point and fill the width of 10, so the stray byte
  // has to wrap.
  EXPECT_EQ(shown(broken("\xE2\x82\xAC\xFF", 10)), "\xE2\x82\xAC|\xFF") << "a stray byte counts as a code point";
}

}  // namespace
}  // namespace engine
