/*
 * Reads a footer's children into slots and tells from each icon's picture and turn which slot
 * plays which role.
 */
#include "screens/FooterButtons.h"

#include <cmath>

#include "platform/core/DisplayObject.h"
#include "platform/ui/Image.h"

namespace screens {
namespace {

// The turn is read as stored; the room only absorbs the rounding of float arithmetic.
bool isExactly(float value, float wanted) { return std::fabs(value - wanted) < 1e-6f; }

}  // namespace

// Roles hold slot indices; when two slots match the same role, the later one wins.
FooterRoles identifyFooterButtons(const std::vector<FooterSlot>& slots) {
  FooterRoles roles;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const FooterSlot& s = slots[i];
    if (s.picture == "ListArrow" && isExactly(s.iconTurnZ, 1)) roles.turnedArrow = i;
    if (s.picture == "ListArrow" && isExactly(s.iconTurnZ, 0)) roles.arrow = i;
    if (s.picture == "Minus") roles.minus = i;
    if (s.picture == "Plus") roles.plus = i;
    if (s.picture == "Reset") roles.reset = i;
  }
  return roles;
}

std::vector<FooterSlot> footerSlots(const engine::DisplayObject& footer) {
  std::vector<FooterSlot> slots;
  for (const auto& child : footer.children()) {
    FooterSlot slot;
    if (child->childCount() > 0) {
      const engine::DisplayObject& icon = child->child(0);
      if (const auto* image = icon.tryGet<engine::Image>()) slot.picture = image->pictureName();
      // This is a quaternion component, not an angle: a half turn about z gives sin 90° = 1, an
      // unturned icon gives 0, which is how two arrows with one picture are told apart.
      slot.iconTurnZ = icon.rotation().z;
    }
    // A child without an icon still gets a slot, so slot indices equal child indices.
    slots.push_back(std::move(slot));
  }
  return slots;
}

void turnFirstArrow(engine::DisplayObject& footer) {
  engine::DisplayObject& arrow = footer.child(0).child(0);
  arrow.setLocalRotation(arrow.localRotation() * glm::angleAxis(glm::radians(180.0f), engine::Vector3(0, 0, 1)));
}

}  // namespace screens
