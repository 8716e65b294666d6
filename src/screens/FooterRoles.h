#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace screens {

// The gallery and the model viewer find their footer buttons by the picture each slot's icon
// shows. Both first turn the first slot's icon half a turn, so of two arrows the turned one goes
// back (previous picture, turn left) and an unturned one forward (next picture, turn right).
// The screens and `guide check` both decide through these functions.

enum class FooterRole { none, previous, next, zoomOut, zoomIn, reset };

// How an icon is turned about the axis out of the screen, as the z of its world rotation tells:
// 1 for half a turn, 0 for none, anything else for neither.
enum class IconTurn { unturned, flipped, other };

FooterRole footerRole(std::string_view picture, IconTurn turn);

// One footer slot as the rule sees it: the name of the picture on its icon (empty when none)
// and the icon's turn.
struct FooterIcon {
  std::string picture;
  IconTurn turn = IconTurn::unturned;
};

// The slot of each role; a later slot with a role replaces an earlier one.
struct FooterButtons {
  std::optional<std::size_t> previous;
  std::optional<std::size_t> next;
  std::optional<std::size_t> zoomOut;
  std::optional<std::size_t> zoomIn;
  std::optional<std::size_t> reset;
};

FooterButtons findFooterButtons(const std::vector<FooterIcon>& icons);

// The turn the build leaves on the icon of a slot whose icon the stage leaves unturned.
IconTurn turnAfterBuild(std::size_t slot);

// On a live footer: turns the first slot's icon half a turn, as the build does.
void turnFirstIcon(engine::DisplayObject& footer);
// The icons of a live footer's children, as they are now.
std::vector<FooterIcon> footerIcons(const engine::DisplayObject& footer);

}  // namespace screens
