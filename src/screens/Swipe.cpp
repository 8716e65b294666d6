/*
 * Compares where the pointer went down with where it came up and asks the gallery for the next or
 * previous picture. A set dontSwipe blocks one release and is cleared at the end of the tick.
 */
#include "screens/Swipe.h"

#include "platform/core/World.h"
#include "screens/GalleryScene.h"

namespace {

bool atScaleOne(const engine::DisplayObject& picture) {
  const engine::Vector3 d = picture.localScale() - engine::Vector3(1, 1, 1);
  // The squared length allows a difference of about 0.00001, so rounding does not count as a zoom.
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void Swipe::tick() {
  using screens::GalleryScene;
  const engine::DisplayObject* picture = world().find("TheImage");
  // Nothing to swipe before a gallery is built; a zoomed picture leaves the flag as it is.
  if (picture == nullptr || !scene || !atScaleOne(*picture)) return;
  const engine::InputState& input = world().input();
  if (input.pointerDown()) firstPressPos = input.pointerPosition();
  if (input.pointerUp() && !GalleryScene::dontSwipe) {
    secondPressPos = input.pointerPosition();
    const engine::Vector2 d = secondPressPos - firstPressPos;
    const float length = glm::length(d);
    // A release exactly on the press point has length 0 and must not be divided by it.
    currentSwipe = length > 0 ? d / length : engine::Vector2(0, 0);
    // 100 pixels across and 50 up give y = 0.447 and pass; 100 and 60 give 0.514 and do not.
    const bool level = -kMaxSlope < currentSwipe.y && currentSwipe.y < kMaxSlope;
    if (d.x < -kMinDistance && level) scene->NextImage();
    if (d.x > kMinDistance && level) scene->PreviousImage();
  }
  GalleryScene::dontSwipe = false;
}
