#include "platform/ui/TextFit.h"

#include <gtest/gtest.h>

namespace {

// Every code point half the size wide: at 40 a code point is 20 wide, at the smallest size, 30, 15.
const engine::SimpleTextMeasurer measurer;
const engine::TextStyle style{40, {0, 0, 0, 1}, false, false};
constexpr engine::Vector2 kBox{400, 100};
constexpr float kSmallest = 30;

// "e" and a combining acute accent, so many times.
std::string accented(int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += "e\xCC\x81";
  return s;
}

TEST(TextFit, ShrinksDownToTheSmallestSizeThenCutsWithAnEllipsis) {
  const struct {
    std::string text;
    float size;
    std::string shows;
  } cases[] = {
      {"Town", 40, "Town"},
      {"Twenty-five code points!!", 32, "Twenty-five code points!!"},  // 500 wide at 40, 400 at 32
      // One long word: 26 code points of 15 fit, the ellipsis one of them.
      {"Donaudampfschifffahrtsgesellschaftskapit\xC3\xA4n", 30, "Donaudampfschifffahrtsges\xE2\x80\xA6"},
      // The space and the comma before the cut go.
      {"aaaa bbbb cccc dddd eeee ffff gggg", 30, "aaaa bbbb cccc dddd eeee\xE2\x80\xA6"},
      {"aaaa bbbb cccc dddd eeee, ffff gggg", 30, "aaaa bbbb cccc dddd eeee\xE2\x80\xA6"},
      // Cyrillic and Hebrew (kept in logical order, so the cut is at the end of what is read).
      {"\xD0\x94\xD0\xBE\xD1\x81\xD1\x82\xD0\xBE\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x87\xD0\xB0\xD1\x82\xD0"
       "\xB5\xD0\xBB\xD1\x8C\xD0\xBD\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8 \xD0\xB3\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4\xD0\xB0",
       30,
       "\xD0\x94\xD0\xBE\xD1\x81\xD1\x82\xD0\xBE\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x87\xD0\xB0\xD1\x82\xD0"
       "\xB5\xD0\xBB\xD1\x8C\xD0\xBD\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8 \xD0\xB3\xD0\xBE\xD1\x80\xE2\x80\xA6"},
      // A letter and its accent stay together: 25 code points would fit before the ellipsis, 24 do.
      {accented(14), 30, accented(12) + "\xE2\x80\xA6"},
      // Tags the labels apply take no room and are never cut into.
      {"<b>Old</b> town <color=#FF0000>walls and gates</color> of the river", 30,
       "<b>Old</b> town <color=#FF0000>walls and gates</color>\xE2\x80\xA6"},
  };
  for (const auto& c : cases) {
    const engine::FittedText fitted = engine::fitText(c.text, true, style, kBox, kSmallest, measurer);
    EXPECT_EQ(fitted.text, c.shows) << c.text;
    EXPECT_EQ(fitted.fontSize, c.size) << c.text;
    EXPECT_EQ(fitted.ellipsized, fitted.text != c.text) << c.text;
    const engine::FittedText shown = engine::fitText(fitted.text, true, {c.size}, kBox, c.size, measurer);
    EXPECT_LE(shown.needed.x, kBox.x) << c.text << ": what shows fits";
  }
}

TEST(TextFit, LinesAndBoxesThatNeedNoCut) {
  // Too tall: three lines of 48 at 40 in a box 100 high; two fit even at 40.
  EXPECT_EQ(engine::fitText("one\ntwo\nthree", false, style, {400, 150}, kSmallest, measurer).fontSize, 40);
  EXPECT_EQ(engine::fitText("one\ntwo\nthree", false, style, kBox, kSmallest, measurer).ellipsized, true);
  // Without rich text, tags are letters like any other: "<b>" takes three code points of room.
  EXPECT_EQ(engine::fitText("<b>", false, style, {59, 100}, 40, measurer).ellipsized, true);
  // Not laid out yet, or no smaller size allowed: as it is, or cut at its own size.
  EXPECT_EQ(engine::fitText("A long title of the town", true, style, {0, 100}, kSmallest, measurer).ellipsized, false);
  EXPECT_EQ(engine::fitText("A long title of the town", true, style, {400, 100}, 50, measurer).fontSize, 40);
  // No room even for the ellipsis: the ellipsis alone.
  EXPECT_EQ(engine::fitText("Town", true, style, {5, 100}, kSmallest, measurer).text, "\xE2\x80\xA6");
}

}  // namespace
