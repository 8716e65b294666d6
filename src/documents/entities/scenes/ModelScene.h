/*
 * Extends the shared Scene data with an optional ModelBody, none until one is set.
 */
#pragma once

#include "documents/entities/Scene.h"
#include "documents/entities/body/ModelBody.h"

#include <optional>

namespace Assets::Scripts::Entities::Scenes {

class ModelScene : public Scene {
public:
    std::optional<Body::ModelBody> body;
};

}  // namespace Assets::Scripts::Entities::Scenes
