/*
 * Builds a page with a title, a formatted text and a picture slider whose elements open the next
 * scene. The starting cell is set first, which also uses up the flag left by the gallery.
 */
#include "screens/InfoScreen.h"

#include "documents/helpers/BBCodeHelper.h"
#include "navigation/HeaderAndFooter.h"
#include "navigation/LoadData.h"
#include "navigation/NarrationToggle.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "screens/Building.h"
#include "screens/ImageSlider.h"

namespace screens {

void CreateLayout(Assets::Scripts::Entities::Scenes::InfoScene& scene, engine::DisplayObject& parent) {
  using Assets::Scripts::Helpers::BBCodeHelper;
  navigation::UpdateHeaderAndFooter(scene);
  engine::World& world = engine::World::current();
  setStartingCell(world.require("Image Slider"));

  const auto& body = needed(scene.body, "body");
  showText(world.require("ContentTitle"), body.title.value_or(""));
  // Only the content goes through the BBCode conversion; the title is shown as stored.
  showText(world.require("ContentText"), BBCodeHelper::BBCodeToRTF(body.content));

  for (const auto& image : needed(body.Images, "images").Image) {
    // Here parent is itself the slider's content, so elements go straight under it.
    engine::DisplayObject& element = addSliderElement(parent, image.Icon);
    // Whichever element is tapped, the gallery opens at the cell the slider shows.
    const auto action = image.Action, data = image.Data;
    const engine::ObjectRef caller = element.ref();
    element.get<engine::Button>().onClick.addListener([action, data, caller] { LoadData::ChangeScene(action, data, caller); });
    // One dot follows each element, which keeps dots and pictures in the same order and number.
    addDot();
  }
  navigation::soundHost();  // the narration's host, made ahead of it
}

}  // namespace screens
