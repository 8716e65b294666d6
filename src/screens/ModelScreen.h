#pragma once
#include "documents/entities/scenes/ModelScene.h"
#include "platform/core/DisplayObject.h"

namespace screens {

// The model screen's bars, filled from its document. The 3D view itself is not built yet.
void CreateLayout(Assets::Scripts::Entities::Scenes::ModelScene& scene, engine::DisplayObject& parent);

}  // namespace screens
