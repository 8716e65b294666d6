/*
 * Gives footer slots their roles by exact picture name; hidden slots count too, other names are
 * passed over, and "ListArrow" means previous only in slot 0.
 */
#include "app/check/FooterButtons.h"

namespace guide::check {

FooterRoles identifyFooterButtons(const std::vector<FooterSlot>& slots) {
  FooterRoles roles;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string_view name = slots[i].picture;
    if (name == "ListArrow") {
      if (i == 0) roles.previous = i;
      else roles.next = i;
    } else if (name == "Minus") {
      roles.zoomOut = i;
    } else if (name == "Plus") {
      roles.zoomIn = i;
    } else if (name == "Reset") {
      roles.reset = i;
    }
  }
  return roles;
}

}  // namespace guide::check
