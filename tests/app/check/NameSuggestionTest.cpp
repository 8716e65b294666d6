/*
 * Checks which known name, if any, is offered for an unknown one: first for single names, then for
 * paths with folders. Both tests pass a fixed list of known names and expect either one of them or
 * no suggestion at all. The lists hold close neighbours, so a wrong preference shows as well as a
 * wrong limit.
 */
#include "app/check/NameSuggestion.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace guide::check {
namespace {

// An empty expected value means that no known name is near enough to suggest.
struct SuggestionCase {
  std::string_view unknown;
  std::optional<std::string_view> expected;
};

class NameSuggestionTest : public ::testing::TestWithParam<SuggestionCase> {};

TEST_P(NameSuggestionTest, FindsTheNameMeant) {
  // "text" and "text1" are one letter apart on purpose: "Text1" must give "text1", which differs
  // in case alone, and not "text", which also needs a letter removed.
  static constexpr std::array<std::string_view, 6> known{"tilegroup", "pList", "listItem", "icon", "text", "text1"};
  EXPECT_EQ(suggestName(GetParam().unknown, known), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, NameSuggestionTest,
                         ::testing::Values(SuggestionCase{"tileGroup", "tilegroup"}, SuggestionCase{"plist", "pList"},
                                           SuggestionCase{"PLIST", "pList"}, SuggestionCase{"lsitItem", "listItem"},
                                           SuggestionCase{"listitems", "listItem"}, SuggestionCase{"icn", "icon"},
                                           SuggestionCase{"txet", "text"}, SuggestionCase{"Text1", "text1"},
                                           SuggestionCase{"ab", std::nullopt}, SuggestionCase{"title", std::nullopt},
                                           SuggestionCase{"", std::nullopt}));

// "Pictures/b" is one edit from "Pictures/a" and is matched; "Pictures/abc" is two edits away and
// is not, though the whole path is twelve characters long. A slip in the folder counts as well:
// "Picture/old-bridge" lacks one letter and still finds its path.
TEST(NameSuggestion, PathsAreMatchedWholeWithTheEditsTheirLastPartAllows) {
  static constexpr std::array<std::string_view, 5> known{"Pictures/old-bridge", "Pictures/tiles/bridge", "Pictures/a",
                                                         "Sounds/en/welcome-narration", "old-bridge"};
  const struct {
    std::string_view unknown;
    std::optional<std::string_view> expected;
  } cases[] = {
      {"Pictures/old-brigde", "Pictures/old-bridge"},
      {"Picture/old-bridge", "Pictures/old-bridge"},
      {"pictures/Old-Bridge", "Pictures/old-bridge"},
      {"Pictures/tiles/brige", "Pictures/tiles/bridge"},
      {"Sounds/en/welcome-naration", "Sounds/en/welcome-narration"},
      {"Pictures/b", "Pictures/a"},
      {"Pictures/abc", std::nullopt},
      {"old-brige", "old-bridge"},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(suggestPath(c.unknown, known), c.expected) << c.unknown;
}

}  // namespace
}  // namespace guide::check
