/*
 * Tells the footer's buttons apart by two facts about each icon, its picture's name and its turn
 * about z. The live footer is first turned, then read into plain records, and the rule runs on
 * those records alone. The turn has to come before the reading, because the half turn is what
 * separates the two arrows.
 */
#include "screens/FooterRoles.h"

#include <cmath>

#include "platform/core/DisplayObject.h"
#include "platform/ui/Image.h"

namespace screens {

namespace {

// The turn is computed in floats, so it is compared with a little room.
bool near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

}  // namespace

FooterRole footerRole(std::string_view picture, IconTurn turn) {
  if (picture == "ListArrow") {
    if (turn == IconTurn::flipped) return FooterRole::previous;
    if (turn == IconTurn::unturned) return FooterRole::next;
    return FooterRole::none;
  }
  if (picture == "Minus") return FooterRole::zoomOut;
  if (picture == "Plus") return FooterRole::zoomIn;
  if (picture == "Reset") return FooterRole::reset;
  return FooterRole::none;
}

FooterButtons findFooterButtons(const std::vector<FooterIcon>& icons) {
  FooterButtons buttons;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    switch (footerRole(icons[i].picture, icons[i].turn)) {
      case FooterRole::previous: buttons.previous = i; break;
      case FooterRole::next: buttons.next = i; break;
      case FooterRole::zoomOut: buttons.zoomOut = i; break;
      case FooterRole::zoomIn: buttons.zoomIn = i; break;
      case FooterRole::reset: buttons.reset = i; break;
      case FooterRole::none: break;
    }
  }
  return buttons;
}

IconTurn turnAfterBuild(std::size_t slot) { return slot == 0 ? IconTurn::flipped : IconTurn::unturned; }

void turnFirstIcon(engine::DisplayObject& footer) {
  engine::DisplayObject& icon = footer.child(0).child(0);
  // Multiplying on the right turns the icon about its own axis. Call this once per built footer: a
  // second half turn completes the circle and the arrow reads as unturned again.
  icon.setLocalRotation(icon.localRotation() * glm::angleAxis(glm::radians(180.0f), engine::Vector3(0, 0, 1)));
}

std::vector<FooterIcon> footerIcons(const engine::DisplayObject& footer) {
  std::vector<FooterIcon> icons;
  for (const auto& slot : footer.children()) {
    FooterIcon icon;
    if (slot->childCount() > 0) {
      const engine::DisplayObject& picture = slot->child(0);
      if (const auto* image = picture.tryGet<engine::Image>()) icon.picture = image->pictureName();
      const float z = picture.rotation().z;
      // A quaternion's z is the sine of half the angle: 180 degrees gives 1, 0 gives 0, and a
      // quarter turn gives about 0.707, which is neither.
      icon.turn = near(z, 1) ? IconTurn::flipped : near(z, 0) ? IconTurn::unturned : IconTurn::other;
    } else {
      icon.turn = IconTurn::other;  // nothing to turn, and no picture either
    }
    // Slots without an icon get an entry too, so that an index here is also the child index in the
    // footer.
    icons.push_back(std::move(icon));
  }
  return icons;
}

}  // namespace screens
