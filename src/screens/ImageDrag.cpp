#include "screens/ImageDrag.h"

#include "platform/core/World.h"

bool ImageDrag::zoomedIn() const {
  const engine::Vector3 s = object().localScale();
  return s.x > 1 && s.y > 1;
}

void ImageDrag::BeginDrag() {
  if (!zoomedIn()) return;
  const engine::Vector3 p = object().position();
  const engine::Vector2 pointer = world().input().pointerPosition();
  OffsetX = p.x - pointer.x;
  OffsetY = p.y - pointer.y;
}

// No bounds: the next picture change, zoom or pinch puts the picture back.
void ImageDrag::OnDrag() {
  if (!zoomedIn()) return;
  const engine::Vector2 pointer = world().input().pointerPosition();
  object().setPosition({OffsetX + pointer.x, OffsetY + pointer.y, 0});
}
