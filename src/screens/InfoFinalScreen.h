#pragma once
#include "documents/entities/scenes/InfoFinalScene.h"
#include "platform/core/DisplayObject.h"

namespace screens {

// Builds the slider-and-paragraph page of the document; parent is the paragraph container.
void CreateLayout(Assets::Scripts::Entities::Scenes::InfoFinalScene& scene, engine::DisplayObject& parent);

// What the page adds to its document class: the dot colouring, the same routine the dots
// component runs.
struct InfoFinalScene {
  static void UpdateDots(engine::DisplayObject& parent, int actualIndex);
};

}  // namespace screens
