/*
 * Checks the warnings about markup a visitor would see as typed, for texts whose square brackets
 * are converted to tags and for texts shown as stored. subjects() cuts each finding down to what
 * it is about, so the cases compare which pieces are reported, and in which order, without fixing
 * the full wording.
 */
#include "app/check/MarkupCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guide::check {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

// The quoted part of each finding, or the colour, which is what the author looks for.
std::vector<std::string> subjects(const std::vector<std::string>& findings) {
  std::vector<std::string> out;
  // A finding that opens with a quote is cut before " is", leaving "[b]" with its quotes. One
  // about a colour is cut at its first colon, so a contrast of 1.16:1 ends at 1.16.
  for (const std::string& f : findings) out.push_back(f.substr(0, f.find(f.front() == '"' ? " is" : ":")));
  return out;
}

TEST(MarkupCheck, ConvertedTextsAreFollowedThroughConversionAndLabel) {
  const struct {
    const char* text;
    std::vector<std::string> subjects;
  } cases[] = {
      {"[b]bold[/B] [I]it[/i], [size=40]big[/size] and [color=#1A1A1A]dark[/color]", {}},
      {"plain [1] footnote", {}},
      {"[size=40]never closed", {"\"[size=40]\""}},
      {"[color=red]named[/color]", {"\"[color=red]\"", "\"[/color]\""}},
      {"[size=40]a[/size] [2] [size=20]b[/size]", {"\"[2]\""}},  // the two spans make one
      {"[u]under[/u]", {"\"[u]\"", "\"[/u]\""}},
      {"[size=40]a <u>b</u>[/size]", {"\"<u>\"", "\"</u>\""}},
      {"[color=#EEEEEE]faint[/color]", {"the colour #EEEEEE has a contrast of 1.16"}},
  };
  for (const auto& c : cases) EXPECT_EQ(subjects(convertedTextFindings(c.text, kWhite)), c.subjects) << c.text;
  // The contrast needs a background to measure against; without one the faint colour passes.
  EXPECT_TRUE(convertedTextFindings("[color=#EEEEEE]faint[/color]", std::nullopt).empty()) << "no theme, no contrast";
}

// The brackets are reported, while real tags are accepted and "[1]" counts as a plain footnote.
TEST(MarkupCheck, StoredTextsShowSquareBracketMarkupAsTyped) {
  EXPECT_EQ(subjects(storedTextFindings("[b]Title[/b]")), (std::vector<std::string>{"\"[b]\"", "\"[/b]\""}));
  EXPECT_TRUE(storedTextFindings("Chapter [1], <b>tagged</b>").empty());
}

}  // namespace
}  // namespace guide::check
