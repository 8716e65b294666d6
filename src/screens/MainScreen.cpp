#include "screens/MainScreen.h"

#include "navigation/Drawables.h"
#include "navigation/HeaderAndFooter.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "screens/Building.h"
#include "screens/Templates.h"

namespace screens {

using Assets::Scripts::Entities::Tile;
using Assets::Scripts::Entities::TileGroup;

namespace {

void addTile(const Tile& tile, engine::DisplayObject& row) {
  engine::DisplayObject& instance = instantiate(kTileTemplate);
  showText(instance.child(0), tile.Text.value_or(""));
  navigation::showPicture(instance.child(1), tile.Icon);
  // The listener keeps the tile's action and data as they are now, and the tile as the caller.
  const auto action = tile.Action, data = tile.Data;
  const engine::ObjectRef caller = instance.ref();
  instance.get<engine::Button>().onClick.addListener([action, data, caller] { LoadData::ChangeScene(action, data, caller); });
  placeUnder(instance, row);
}

}  // namespace

void CreateLayout(Assets::Scripts::Entities::Scenes::MainScene& scene, engine::DisplayObject& parent) {
  navigation::UpdateHeaderAndFooter(scene);
  const auto& body = needed(scene.body, "body");
  for (const TileGroup& group : needed(body.Tiles, "tiles").Tilegroup) {
    engine::DisplayObject& row = instantiate(kTileGroupTemplate);
    placeUnder(row, parent);
    for (const Tile& tile : group.Tile) addTile(tile, row);
  }
  // The exit hint: the document's text, hidden until the back key shows it.
  engine::DisplayObject& toast = engine::World::current().require("Toast");
  engine::DisplayObject& label = toast.child(0);
  if (!isEmpty(body.toast)) showText(label, *body.toast);
  toast.setActive(false);
}

}  // namespace screens
