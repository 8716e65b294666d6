#include "screens/GalleryScene.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "navigation/Drawables.h"
#include "navigation/HeaderAndFooter.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FooterRoles.h"
#include "screens/Swipe.h"
#include "screens/ZoomLimits.h"

namespace screens {

engine::Vector3 GalleryScene::originalPosition{0, 0, 0};
bool GalleryScene::dontSwipe = false;

void GalleryScene::ResetState() {
  originalPosition = {0, 0, 0};
  dontSwipe = false;
}

int GalleryScene::imageCount() const {
  if (!body || !body->Images) return 0;
  return static_cast<int>(std::min<std::size_t>(body->Images->Image.size(), INT_MAX));
}

const Assets::Scripts::Entities::Image* GalleryScene::imageAt(int index) const {
  if (index < 0 || index >= imageCount()) return nullptr;
  return &body->Images->Image[static_cast<std::size_t>(index)];
}

void GalleryScene::CreateLayout(engine::DisplayObject&) {
  navigation::UpdateHeaderAndFooter(*this);
  engine::World& world = engine::World::current();
  world.input().multiTouchEnabled = true;  // for the pinch; the next stage turns it off again
  const std::string document = "data/" + LoadData::language.value_or("") + "/" + LoadData::data.value_or("");
  const Assets::Scripts::Entities::Scenes::GalleryScene defaults;
  maxZoom = usableZoomLimit(maxZoom, defaults.maxZoom, "maxZoom of " + document);
  minZoom = usableZoomLimit(minZoom, defaults.minZoom, "minZoom of " + document);
  LoadData::backFromGallery = true;
  // The first footer icon turns half a turn about its own z axis: that arrow goes back.
  turnFirstIcon(world.require("footer"));
  goImage = world.require("TheImage");
  countText = &world.require("CountText").get<engine::Text>();
  descriptionText = &world.require("Title").get<engine::Text>();
  world.require("Swipe").get<Swipe>().scene = shared_from_this();
  originalPosition = goImage->position();
  wireFooterButtons();
}

void GalleryScene::wireFooterButtons() {
  engine::DisplayObject& bar = engine::World::current().require("footer");
  const FooterButtons buttons = findFooterButtons(footerIcons(bar));
  const auto slot = [&](std::optional<std::size_t> index) { return index ? &bar.child(*index) : nullptr; };
  // The document's own actions for these slots are dropped. A missing button is reported and
  // the others still work, so the pictures can be seen all the same.
  // A button's release is never also a swipe: pressed while zoomed in, it was not recorded as a
  // press, and the swipe would measure it from an older one (next, then straight back).
  const std::shared_ptr<GalleryScene> self = shared_from_this();
  const struct {
    engine::DisplayObject* slot;
    void (GalleryScene::*operation)();
    const char* what;
  } wiring[] = {{slot(buttons.previous), &GalleryScene::PreviousImage, "previous"},
                {slot(buttons.next), &GalleryScene::NextImage, "next"},
                {slot(buttons.zoomOut), &GalleryScene::ZoomOut, "zoom-out"},
                {slot(buttons.zoomIn), &GalleryScene::ZoomIn, "zoom-in"}};
  for (const auto& w : wiring) {
    if (w.slot == nullptr) {
      engine::log(std::string("The gallery's footer has no ") + w.what + " button");
      continue;
    }
    auto& onClick = w.slot->get<engine::Button>().onClick;
    onClick.removeAllListeners();
    onClick.addListener([self, op = w.operation] {
      ((*self).*op)();
      dontSwipe = true;
    });
  }
}

void GalleryScene::SetImage(int imageIndex) {
  engine::DisplayObject& picture = *goImage;
  picture.setLocalScale({1, 1, 1});
  // An index outside the pictures (none at all, or one the slider has and the gallery lacks)
  // shows no picture.
  const auto* image = imageAt(imageIndex);
  navigation::showPicture(picture, image != nullptr ? image->Icon : std::nullopt);
  picture.get<engine::Image>().preserveAspect = true;
  UpdateCountText();
  UpdateDescriptionText();
}

void GalleryScene::UpdateCountText() {
  // The first number is 0 while no picture is shown.
  const int index = LoadData::imageIndex;
  const int shown = imageAt(index) != nullptr ? index + 1 : 0;
  countText->setText(std::to_string(shown) + "/" + std::to_string(imageCount()));
}

void GalleryScene::UpdateDescriptionText() {
  const auto* image = imageAt(LoadData::imageIndex);
  descriptionText->setText(image != nullptr ? image->Description.value_or("") : std::string());
}

void GalleryScene::resetPicture() {
  goImage->setLocalScale({1, 1, 1});
  goImage->setPosition(originalPosition);
}

// From an index outside the pictures, next goes to the first and previous to the last; without
// pictures the index stays.
void GalleryScene::NextImage() {
  resetPicture();
  const int n = imageCount();
  int& index = LoadData::imageIndex;
  if (n > 0) index = index < 0 || index >= n - 1 ? 0 : index + 1;
  SetImage(index);
}

void GalleryScene::PreviousImage() {
  resetPicture();
  const int n = imageCount();
  int& index = LoadData::imageIndex;
  if (n > 0) index = index <= 0 || index > n - 1 ? n - 1 : index - 1;
  SetImage(index);
}

// The upper limit first, the lower last: the lower one wins when they cross.
void GalleryScene::zoom(float step) {
  engine::DisplayObject& picture = *goImage;
  engine::Vector3 s = picture.localScale();
  for (int a = 0; a < 3; ++a) s[a] = std::max(std::min(s[a] + s[a] * step, maxZoom), minZoom);
  picture.setLocalScale(s);
  picture.setPosition(originalPosition);
}

void GalleryScene::ZoomIn() { zoom(kZoomStep); }

void GalleryScene::ZoomOut() {
  zoom(-kZoomStep);
  dontSwipe = true;
}

}  // namespace screens
