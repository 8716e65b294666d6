#include "services/MoveToBack.h"

#include "platform/core/World.h"

void MoveToBack::tick() {
  const engine::World& w = world();
  engine::DisplayObject* poi = w.find("PoiContainer");
  if (poi == nullptr) return;
  // A stage without a canvas, or with an empty one, has no first child that could be the container.
  const engine::DisplayObject* canvas = w.find("Canvas");
  const engine::DisplayObject* first = canvas != nullptr && canvas->childCount() > 0 ? &canvas->child(0) : nullptr;
  if (poi != first) poi->setSiblingIndex(0);
}
