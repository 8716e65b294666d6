/*
 * Measures one label again and again while its text and flags change, so each check depends on the
 * settings made before it.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, ALabelMeasuresItsPreferredSize) {
  const engine::SimpleTextMeasurer measurer;
  engine::Text label;
  label.fontSize = 20;
  label.text = "one two three";
  EXPECT_FLOAT_EQ(label.preferredWidth(measurer), 130);
  EXPECT_FLOAT_EQ(label.preferredHeight(100, measurer), 48);
  label.wrap = false;
  EXPECT_FLOAT_EQ(label.preferredHeight(100, measurer), 24);
  label.richText = false;
  label.text = "<b>x</b>";
  EXPECT_EQ(label.runs().size(), 1u);
  EXPECT_EQ(label.runs()[0].text, "<b>x</b>");
  label.text = "\xE2\x82\xAC\xFF";  // a euro sign and a stray byte: two code points
  EXPECT_FLOAT_EQ(label.preferredWidth(measurer), 20);
  // Wrapping is still off here, yet the line break counts: two lines of 24, the wider being "b",
  // four spaces and "c", 6 times 10.
  label.text = "a\r\nb\tc";
  EXPECT_FLOAT_EQ(label.preferredWidth(measurer), 60) << "one line break, a tab as four spaces";
  EXPECT_FLOAT_EQ(label.preferredHeight(100, measurer), 48);
}

}  // namespace
