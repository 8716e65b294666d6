/*
 * Builds a page of an optional picture slider followed by optional paragraphs. Slider elements and
 * paragraph pictures both lead on through LoadData::ChangeScene, but they choose the gallery's
 * picture differently: a slider element hands over its dot, while a paragraph picture sets the
 * index itself. The listeners hold copies of the action and data, so they do not depend on the
 * document's lifetime.
 */
#include "screens/InfoFinalScreen.h"

#include <memory>

#include "documents/helpers/BBCodeHelper.h"
#include "navigation/Drawables.h"
#include "navigation/HeaderAndFooter.h"
#include "navigation/LoadData.h"
#include "navigation/NarrationToggle.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "screens/Building.h"
#include "screens/Templates.h"
#include "screens/Dots.h"
#include "screens/ImageSlider.h"

namespace screens {

using Assets::Scripts::Entities::Image;
using Assets::Scripts::Entities::P;
using Assets::Scripts::Helpers::BBCodeHelper;

namespace {

void buildSlider(const std::vector<Image>& images) {
  engine::DisplayObject& slider = engine::World::current().require("Image Slider");
  setStartingCell(slider);
  engine::DisplayObject& content = slider.child(0).child(0);
  for (const Image& image : images) {
    engine::DisplayObject& element = addSliderElement(content, image.Icon);
    // The element hands over the dot made for the same picture: the dispatcher takes the
    // gallery picture from the slider for a dot as for an element.
    auto dot = std::make_shared<engine::ObjectRef>();
    const auto action = image.Action, data = image.Data;
    // The listener is attached before the dot exists. It therefore captures a shared holder that
    // is filled just afterwards; capturing the reference itself would copy it while still empty.
    element.get<engine::Button>().onClick.addListener([action, data, dot] { LoadData::ChangeScene(action, data, *dot); });
    *dot = addDot().ref();
  }
}

// Fills a block whose children are 0 text, 1 picture, 2 description and 3 second text. Both texts
// are settled before the picture, because a paragraph without a picture returns early.
void addParagraph(const P& p, engine::DisplayObject& parent) {
  engine::DisplayObject& block = instantiate(kParagraphTemplate);
  placeUnder(block, parent);
  if (isEmpty(p.Text)) block.child(0).setActive(false);
  else showText(block.child(0), BBCodeHelper::BBCodeToRTF(p.Text));
  if (isEmpty(p.Text1)) block.child(3).setActive(false);
  else showText(block.child(3), BBCodeHelper::BBCodeToRTF(p.Text1));
  if (!p.Image || isEmpty(p.Image->Icon)) {
    block.child(1).setActive(false);
    block.child(2).setActive(false);
    return;
  }
  const Image& image = *p.Image;
  engine::DisplayObject& picture = block.child(1);
  navigation::showPicture(picture, image.Icon);
  // A paragraph picture names its own gallery picture; without one the index stays as it is.
  const auto action = image.Action, data = image.Data;
  const auto index = image.Index;
  const engine::ObjectRef caller = picture.ref();
  // The button is added only here, so a paragraph without a picture gets none.
  picture.add<engine::Button>().onClick.addListener([action, data, index, caller] {
    // Set before the scene changes, since the gallery reads it. It counts from 0: an index of 3
    // opens the fourth picture, and a given 0 still selects the first.
    if (index) LoadData::imageIndex = *index;
    LoadData::ChangeScene(action, data, caller);
  });
  if (isEmpty(image.Description)) block.child(2).setActive(false);
  else showText(block.child(2), *image.Description);
}

}  // namespace

void CreateLayout(Assets::Scripts::Entities::Scenes::InfoFinalScene& scene, engine::DisplayObject& parent) {
  navigation::UpdateHeaderAndFooter(scene);
  navigation::soundHost();  // the narration's host, made ahead of it
  const auto& body = needed(scene.body, "body");
  // A missing list and an empty one are treated alike: the slider is hidden.
  if (body.Images && !body.Images->Image.empty()) buildSlider(body.Images->Image);
  else engine::World::current().require("Image Slider").setActive(false);
  if (body.PList)
    for (const P& p : body.PList->P) addParagraph(p, parent);
}

void InfoFinalScene::UpdateDots(engine::DisplayObject& parent, int actualIndex) { colourDots(parent, actualIndex); }

}  // namespace screens
