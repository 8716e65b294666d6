/*
 * Turns the change in distance between two touches into a scale change of the gallery picture,
 * frame by frame. Set-up first replaces unusable limits, so the tick clamps between finite bounds
 * above 0.
 */
#include "screens/PinchZoom.h"

#include <algorithm>
#include <array>

#include "platform/core/World.h"
#include "screens/GalleryScene.h"
#include "screens/ZoomLimits.h"

void PinchZoom::setUp() {
  const std::string where = "PinchZoom on '" + object().name() + "': ";
  maxZoom = screens::usableZoomLimit(maxZoom, kDefaultMaxZoom, where + "maxZoom");
  minZoom = screens::usableZoomLimit(minZoom, kDefaultMinZoom, where + "minZoom");
}

void PinchZoom::tick() {
  engine::DisplayObject* picture = image.get();
  if (picture == nullptr) return;
  const engine::InputState& input = world().input();
  // The touches still down; one lifted in this frame no longer counts.
  std::array<const engine::Touch*, 2> down{};
  int count = 0;
  for (int i = 0; i < input.touchCount(); ++i) {
    const engine::Touch& t = input.touch(i);
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) continue;
    if (count < 2) down[static_cast<std::size_t>(count)] = &t;
    ++count;
  }
  // The count runs on past the two stored touches, so a third finger gives 3 and stops the zoom.
  if (count != 2) return;
  const engine::Vector2 previous0 = down[0]->position - down[0]->deltaPosition;
  const engine::Vector2 previous1 = down[1]->position - down[1]->deltaPosition;
  // Positive when the fingers move together.
  const float diff = glm::distance(previous0, previous1) - glm::distance(down[0]->position, down[1]->position);
  engine::Vector3 s = picture->localScale();
  // At the default speed, fingers going from 100 to 120 pixels apart give diff -20, so a scale of
  // 1 asks for 11 and is cut to the default 8. The lower limit is applied last and wins if the two
  // cross.
  for (int a = 0; a < 3; ++a) s[a] = std::max(std::min(s[a] - diff * zoomSpeed, maxZoom), minZoom);
  picture->setLocalScale(s);
  picture->setPosition(screens::GalleryScene::originalPosition);
}
