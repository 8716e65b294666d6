/*
 * Builds one block per paragraph of the document, in document order, and hides the parts of the
 * block that have nothing to show.
 */
#include "screens/InfoAltScreen.h"

#include "navigation/Drawables.h"
#include "navigation/HeaderAndFooter.h"
#include "screens/Building.h"
#include "screens/Templates.h"

namespace screens {

// Plain paragraphs: texts as stored, still pictures, and no second text.
void CreateLayout(Assets::Scripts::Entities::Scenes::InfoAltScene& scene, engine::DisplayObject& parent) {
  navigation::UpdateHeaderAndFooter(scene);
  const auto& body = needed(scene.body, "body");
  for (const auto& p : needed(body.PList, "pList").P) {
    engine::DisplayObject& block = instantiate(kParagraphTemplate);
    placeUnder(block, parent);
    // The template's children are addressed by position: 0 is the text, 1 the picture, 2 the
    // picture's description.
    if (isEmpty(p.Text)) block.child(0).setActive(false);
    else showText(block.child(0), *p.Text);
    // A description without a picture is not shown, so both children are switched off together.
    if (!p.Image || isEmpty(p.Image->Icon)) {
      block.child(1).setActive(false);
      block.child(2).setActive(false);
      continue;
    }
    navigation::showPicture(block.child(1), p.Image->Icon);
    if (isEmpty(p.Image->Description)) block.child(2).setActive(false);
    else showText(block.child(2), *p.Image->Description);
  }
}

}  // namespace screens
