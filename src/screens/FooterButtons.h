#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

// How the gallery and the model viewer find their buttons in the footer, shared with the content
// checker so both read the footer alike.
namespace screens {

// One child of the footer: the name of the picture its icon (child 0) shows, empty when there
// is none, and the z component of the icon's world rotation as a quaternion.
struct FooterSlot {
  std::string picture;
  float iconTurnZ = 0;
};

// The buttons found, by child index. The two arrows are told apart by their icon's turn: z 1
// is the arrow turned half a turn (previous, turn left), z 0 the unturned one (next, turn right).
// A later child that matches replaces an earlier one.
struct FooterRoles {
  std::optional<std::size_t> turnedArrow;
  std::optional<std::size_t> arrow;
  std::optional<std::size_t> minus;
  std::optional<std::size_t> plus;
  std::optional<std::size_t> reset;
};

FooterRoles identifyFooterButtons(const std::vector<FooterSlot>& slots);

// The footer's children as the rule above sees them.
std::vector<FooterSlot> footerSlots(const engine::DisplayObject& footer);

// Turns the icon of the footer's first slot half a turn about its own z axis, so that one of the
// two arrows points the other way.
void turnFirstArrow(engine::DisplayObject& footer);

}  // namespace screens
