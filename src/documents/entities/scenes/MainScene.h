/*
 * Extends the shared Scene data with an optional MainBody, none until one is set.
 */
#pragma once

#include "documents/entities/Scene.h"
#include "documents/entities/body/MainBody.h"

#include <optional>

namespace Assets::Scripts::Entities::Scenes {

class MainScene : public Scene {
public:
    std::optional<Body::MainBody> body;
};

}  // namespace Assets::Scripts::Entities::Scenes
