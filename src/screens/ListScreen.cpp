/*
 * Builds a list screen: an optional picture on top, then one tappable entry per list item, in
 * document order. Tapping an entry changes the scene with the action and data copied from its
 * item.
 */
#include "screens/ListScreen.h"

#include <algorithm>

#include "navigation/Drawables.h"
#include "navigation/HeaderAndFooter.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "screens/Building.h"
#include "screens/Templates.h"

namespace screens {

namespace {

// Each "~" of a caption stands for a line break.
std::string caption(std::string text) {
  // One character replaces another, so the length stays the same: "Red~Blue" becomes two lines,
  // and "~~" leaves an empty line between its neighbours.
  std::replace(text.begin(), text.end(), '~', '\n');
  return text;
}

}  // namespace

void CreateLayout(Assets::Scripts::Entities::Scenes::ListScene& scene, engine::DisplayObject& parent) {
  navigation::UpdateHeaderAndFooter(scene);
  const auto& body = needed(scene.body, "body");
  engine::DisplayObject& topImage = engine::World::current().require("topImage");
  if (isEmpty(body.image)) topImage.setActive(false);
  else navigation::showPicture(topImage, body.image);

  for (const auto& item : needed(body.list, "list").ListItem) {
    engine::DisplayObject& entry = instantiate(kListItemTemplate);
    placeUnder(entry, parent);
    // Only an absent text stops the build; an empty one passes and gives an entry with a blank
    // caption.
    if (!item.Text) throw engine::Failure("a list entry has no \"text\"");
    showText(entry.child(0), caption(*item.Text));
    navigation::showPicture(entry.child(1), item.Image);
    // A list entry passes no caller.
    const auto action = item.Action, data = item.Data;
    entry.get<engine::Button>().onClick.addListener([action, data] { LoadData::ChangeScene(action, data); });
  }
}

}  // namespace screens
