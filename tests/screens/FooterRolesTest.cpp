/*
 * Checks how a footer icon's picture and turn decide what its button does, and in which slot each
 * role is found. The helper builds the icons with the turn that their slot has after the build,
 * and findFooterButtons turns that list into optional slot numbers. A role that no icon takes
 * stays empty.
 */
#include "screens/FooterRoles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/ResourceStore.h"

namespace screens {
namespace {

// The footer as the build leaves it when the stage's icons are unturned.
std::vector<FooterIcon> built(std::initializer_list<const char*> pictures) {
  // The size is read before the icon is added, so it is the icon's own slot number, 0 for the
  // first.
  std::vector<FooterIcon> out;
  for (const char* picture : pictures) out.push_back(FooterIcon{picture, turnAfterBuild(out.size())});
  return out;
}

// The turn matters only for the arrow; an arrow turned in some other way has no role. Names are
// compared with their case.
TEST(FooterRoles, PictureAndTurnGiveTheRole) {
  const struct {
    const char* picture;
    IconTurn turn;
    FooterRole role;
  } cases[] = {
      {"ListArrow", IconTurn::flipped, FooterRole::previous}, {"ListArrow", IconTurn::unturned, FooterRole::next},
      {"ListArrow", IconTurn::other, FooterRole::none},       {"Minus", IconTurn::flipped, FooterRole::zoomOut},
      {"Plus", IconTurn::unturned, FooterRole::zoomIn},       {"Reset", IconTurn::other, FooterRole::reset},
      {"listarrow", IconTurn::unturned, FooterRole::none},    {"", IconTurn::unturned, FooterRole::none},
  };
  for (const auto& c : cases) EXPECT_EQ(footerRole(c.picture, c.turn), c.role) << c.picture;
  EXPECT_EQ(engine::resourceName("icons/ListArrow"), "ListArrow") << "a picture's name is its path's last part";
}

TEST(FooterRoles, TheFirstArrowIsPreviousAndALaterOneNext) {
  const FooterButtons roles = findFooterButtons(built({"ListArrow", "Minus", "Reset", "Plus", "ListArrow"}));
  EXPECT_EQ(roles.previous, 0U);
  EXPECT_EQ(roles.next, 4U);
  EXPECT_EQ(roles.zoomOut, 1U);
  EXPECT_EQ(roles.zoomIn, 3U);
  EXPECT_EQ(roles.reset, 2U);
}

// Slot 0 holds Minus here, so the arrow in slot 1 is unturned and means next.
TEST(FooterRoles, AnArrowElsewhereIsNeverPrevious) {
  const FooterButtons roles = findFooterButtons(built({"Minus", "ListArrow", "Plus"}));
  EXPECT_FALSE(roles.previous.has_value());
  EXPECT_EQ(roles.next, 1U);
  EXPECT_FALSE(roles.reset.has_value());
}

// The arrows in slots 2 and 4 are both next, and 4 replaces 2; the one in slot 0 is previous and
// does not compete.
TEST(FooterRoles, ALaterSlotWithTheSamePictureWins) {
  const FooterButtons roles = findFooterButtons(built({"ListArrow", "Plus", "ListArrow", "Plus", "ListArrow"}));
  EXPECT_EQ(roles.next, 4U);
  EXPECT_EQ(roles.zoomIn, 3U);
  EXPECT_FALSE(roles.zoomOut.has_value());
}

}  // namespace
}  // namespace screens
