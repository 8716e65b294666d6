/*
 * Checks how the buttons of a footer get their roles from the names of their pictures and, for
 * arrows, from their place. slots() builds a footer from names alone, and identifyFooterButtons
 * answers with slot indexes counted from 0, or with no value for a role nobody fills.
 */
#include "app/check/FooterButtons.h"
#include "platform/io/ResourceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guide::check {
namespace {

// The other two fields get the same neutral values in each slot, so only picture and order can
// decide the roles.
std::vector<FooterSlot> slots(std::initializer_list<const char*> pictures) {
  std::vector<FooterSlot> out;
  for (const char* picture : pictures) out.push_back(FooterSlot{picture, false, nullptr});
  return out;
}

TEST(FooterButtons, PictureNameIsTheLastPartOfThePath) {
  EXPECT_EQ(engine::resourceName("icons/ListArrow"), "ListArrow");
  EXPECT_EQ(engine::resourceName("Minus"), "Minus");
  EXPECT_EQ(engine::resourceName(""), "");
}

TEST(FooterButtons, TheFirstArrowIsPreviousAndALaterOneNext) {
  const FooterRoles roles = identifyFooterButtons(slots({"ListArrow", "Minus", "Reset", "Plus", "ListArrow"}));
  EXPECT_EQ(roles.previous, 0U);
  EXPECT_EQ(roles.next, 4U);
  EXPECT_EQ(roles.zoomOut, 1U);
  EXPECT_EQ(roles.zoomIn, 3U);
  EXPECT_EQ(roles.reset, 2U);
}

// Slot 1 is not the first, so its arrow becomes next even though no other arrow precedes it.
TEST(FooterButtons, AnArrowElsewhereIsNeverPrevious) {
  const FooterRoles roles = identifyFooterButtons(slots({"Minus", "ListArrow", "Plus"}));
  EXPECT_FALSE(roles.previous.has_value());
  EXPECT_EQ(roles.next, 1U);
  EXPECT_FALSE(roles.reset.has_value());
}

// Arrows at 2 and 4 leave next at 4, and Plus at 1 and 3 leaves zoomIn at 3; the arrow at 0 is not
// a candidate for next.
TEST(FooterButtons, ALaterSlotWithTheSamePictureWins) {
  const FooterRoles roles = identifyFooterButtons(slots({"ListArrow", "Plus", "ListArrow", "Plus", "ListArrow"}));
  EXPECT_EQ(roles.next, 4U);
  EXPECT_EQ(roles.zoomIn, 3U);
  EXPECT_FALSE(roles.zoomOut.has_value());
}

}  // namespace
}  // namespace guide::check
