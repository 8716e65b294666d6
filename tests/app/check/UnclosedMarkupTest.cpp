/*
 * Checks the search for markup that is never closed or lacks its bracket: where each fault is
 * placed, how its message reads, and how a long run of faults is cut off. The table of many short
 * texts compares shortened messages; the full wording is compared separately for two of them.
 */
#include "app/check/UnclosedMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guide::check {
namespace {

// Each fault as its place and the part of the message before the first ":" or ",".
std::vector<std::string> faults(std::string_view text) {
  std::vector<std::string> out;
  for (const MarkupFault& fault : unclosedMarkupFaults(text)) {
    // A ";" ends the kept part too, and a message with none of the three marks is kept whole.
    out.push_back(std::to_string(fault.offset) + " " + fault.message.substr(0, fault.message.find_first_of(":,;")));
  }
  return out;
}

// A closing tag pairs with the nearest open one, so in "[b]a [b]b[/b]" the outer tag at 0 is at
// fault. Offsets count from the start of the text: "[size=40]a " is 11 characters, which puts the
// broken "[b" at 11.
TEST(UnclosedMarkup, TagsNeverClosedAndBracketsMissing) {
  const struct {
    const char* text;
    std::vector<std::string> faults;
  } cases[] = {
      {"[b]bold[/B] [I]it[/i], [size=40]big[/size], [color=#1A1A1A]dark[/color]", {}},
      {"a[i]", {"1 \"[i]\" is never closed"}},
      {"[b]a [b]b[/b]", {"0 \"[b]\" is never closed"}},
      {"[size=40]a [size=30]b[/size]", {"0 \"[size=40]\" is never closed"}},
      {"x [color=#1A1A1A]a [color=#2B2B2B]b[/color]", {"2 \"[color=#1A1A1A]\" is never closed"}},
      {"<b>written as a label tag", {"0 \"<b>\" is never closed"}},
      {"the [b bold[/b] word", {"4 \"[b\" has no \"]\""}},
      {"ends in [/i", {"8 \"[/i\" has no \"]\""}},
      {"[size=40 big[/size]", {"0 \"[size=40\" has no \"]\""}},
      {"[size=40]a [b b[/size]", {"11 \"[b\" has no \"]\""}},
      {"[bis] [Bold] [i2] [sized]", {}},  // other words in brackets are the author's own
      {"[size=40]never closed", {}},       // not converted at all: shown as typed, reported elsewhere
  };
  for (const auto& c : cases) EXPECT_EQ(faults(c.text), c.faults) << c.text;
}

TEST(UnclosedMarkup, SaysHowTheTextShowsAndHowToMendIt) {
  const auto inSpan = unclosedMarkupFaults("[size=40]a [b b[/size]");
  ASSERT_EQ(inSpan.size(), 1u);
  EXPECT_EQ(inSpan[0].message,
            "\"[b\" has no \"]\": inside a size or colour span it shows as \"<b\"; write \"[b]\"");
  const auto open = unclosedMarkupFaults("[size=40]a [size=30]b[/size]");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].message,
            "\"[size=40]\" is never closed, so all the text after it shows at size 40; close it with \"[/size]\"");
}

// Each "[b " is three bytes. The first 20 faults are listed one by one; entry 21 stands at 20 * 3
// = 60 and counts the remaining 1000 - 20 = 980.
TEST(UnclosedMarkup, ATextFullOfOneFaultListsTheFirstAndCountsTheRest) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "[b ";
  const auto found = unclosedMarkupFaults(text);
  ASSERT_EQ(found.size(), 21u);
  EXPECT_EQ(found[20].offset, 60u);
  EXPECT_EQ(found[20].message, "980 more faults of markup from here on; mend those above first");
}

}  // namespace
}  // namespace guide::check
