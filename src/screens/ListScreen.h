#pragma once
#include "documents/entities/scenes/ListScene.h"
#include "platform/core/DisplayObject.h"

namespace screens {

// Builds the screen of the document under parent, the container the stage's loader hands over.
void CreateLayout(Assets::Scripts::Entities::Scenes::ListScene& scene, engine::DisplayObject& parent);

}  // namespace screens
