// How the gallery and the model viewer tell their footer buttons apart, the rule the content
// checker applies too.
#include "screens/FooterButtons.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/io/ResourceStore.h"

namespace screens {
namespace {

// The first icon turned round, as the screens leave it; the others unturned.
std::vector<FooterSlot> built(std::initializer_list<const char*> pictures) {
  std::vector<FooterSlot> out;
  for (const char* picture : pictures) out.push_back({picture, out.empty() ? 1.0f : 0.0f});
  return out;
}

TEST(FooterButtons, PictureNameIsTheLastPartOfThePath) {
  EXPECT_EQ(engine::resourceName("icons/ListArrow"), "ListArrow");
  EXPECT_EQ(engine::resourceName("Minus"), "Minus");
  EXPECT_EQ(engine::resourceName(""), "");
}

TEST(FooterButtons, TheTurnedArrowAndTheUnturnedOneAreToldApart) {
  const FooterRoles roles = identifyFooterButtons(built({"ListArrow", "Minus", "Reset", "Plus", "ListArrow"}));
  EXPECT_EQ(roles.turnedArrow, 0U);
  EXPECT_EQ(roles.arrow, 4U);
  EXPECT_EQ(roles.minus, 1U);
  EXPECT_EQ(roles.plus, 3U);
  EXPECT_EQ(roles.reset, 2U);
}

TEST(FooterButtons, OnlyATurnOfExactlyOneOrZeroCounts) {
  const FooterRoles roles =
      identifyFooterButtons({{"ListArrow", 0.5f}, {"ListArrow", -1.0f}, {"ListArrow", 0.999f}, {"", 1.0f}});
  EXPECT_FALSE(roles.turnedArrow.has_value());
  EXPECT_FALSE(roles.arrow.has_value());
}

TEST(FooterButtons, ALaterSlotWithTheSamePictureWins) {
  const FooterRoles roles = identifyFooterButtons(built({"ListArrow", "Plus", "ListArrow", "Plus", "ListArrow"}));
  EXPECT_EQ(roles.turnedArrow, 0U);
  EXPECT_EQ(roles.arrow, 4U);
  EXPECT_EQ(roles.plus, 3U);
  EXPECT_FALSE(roles.minus.has_value());
  EXPECT_FALSE(identifyFooterButtons(built({"Minus", "ListArrow"})).turnedArrow.has_value())
      << "an arrow that is not first stays unturned";
}

}  // namespace
}  // namespace screens
