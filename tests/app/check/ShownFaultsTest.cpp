// Faults a visitor would meet on the screens as built: taps that do nothing, markup that does not
// close, titles and captions too large for their boxes at the stages' font sizes.
#include <gtest/gtest.h>

#include "CheckRun.h"

namespace guide::check {
namespace {

using guide::testing::ExpectedFinding;

const std::vector<ExpectedFinding> kShown = {
    // Tiles and list entries stay without an action; bar buttons without one are hidden, unreported.
    {"data/en/main.xml:22:60", "warning", "the tile has no action, so a tap on it does nothing; give it one, or the "
                                          "action \"none\" if it is only to be read"},
    {"data/en/main.xml:23:9", "warning", "the tile has no action"},
    {"data/en/entries.xml:16:66", "warning", "the list entry has no action"},
    // Markup, at the place of the tag.
    {"data/en/page.xml:19:30", "warning", "\"[i\" has no \"]\", so it shows as typed; write \"[i]\""},  // after "&amp;"
    {"data/en/page.xml:20:16", "warning", "\"[b\" has no \"]\": inside a size or colour span it shows as \"<b\""},
    {"data/en/page.xml:21:5", "warning", "\"[b]\" is never closed, so all the text after it shows bold; close it with "
                                         "\"[/b]\""},
    {"data/en/essay.xml:17:17", "warning", "\"[color=#8B0000]\" is never closed, so all the text after it shows in the "
                                           "colour #8B0000; close it with \"[/color]\""},
    // Texts measured with the interface font in the boxes of the app's own stages.
    // The bar shrinks a title ("Every entry of the whole town" fits so) and only then cuts it.
    {"data/en/main.xml:6:5", "warning", "the title shows cut to \"A title far too long for the room between t\xE2\x80\xA6\""},
    {"data/en/main.xml:6:5", "warning", ": at font size 38, the smallest it shrinks to, it is "},
    {"data/en/main.xml:6:5", "warning", " wide and the room between the header's buttons 852; shorten it"},
    {"data/en/main.xml:24:42", "warning", "the tile's caption word \"Kamenikfortresshill\" is "},
    {"data/en/main.xml:24:42", "warning", "wide at font size 36 and its box 266, so it is broken inside the word"},
    {"data/en/main.xml:25:42", "warning", "the tile's caption needs 5 lines, "},
    {"data/en/main.xml:25:42", "warning", "high at font size 36, and its box holds 136: its last lines run out of the tile"},
};

TEST(ShownFaults, EachIsReportedOnceWhereTheAuthorWroteIt) {
  const auto run = guide::testing::runGuideCheck(guide::testing::kCheckFixtures / "shown");
  EXPECT_EQ(run.status, 0);
  for (const ExpectedFinding& expected : kShown) {
    EXPECT_EQ(run.count(expected.where, expected.severity, expected.says), 1)
        << expected.where << ": " << expected.says << "\nreport:\n" << run.output;
  }
  EXPECT_EQ(run.findings.size(), 10u) << run.output;  // the title has three parts above, the captions two
}

TEST(ShownFaults, TheSampleGuideHasNone) {
  const auto run = guide::testing::runGuideCheck(guide::testing::kSourceDir / "content");
  for (const char* says : {"did you mean", "has no action", "is never closed", "has no \"]\"", "the title ",
                           "the tile's caption", "capitals and small letters"}) {
    for (const std::string& line : run.findings) EXPECT_EQ(line.find(says), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace guide::check
