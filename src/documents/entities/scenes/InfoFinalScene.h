/*
 * Extends the shared Scene data with an optional InfoFinalBody, none until one is set.
 */
#pragma once

#include "documents/entities/Scene.h"
#include "documents/entities/body/InfoFinalBody.h"

#include <optional>

namespace Assets::Scripts::Entities::Scenes {

class InfoFinalScene : public Scene {
public:
    std::optional<Body::InfoFinalBody> body;
};

}  // namespace Assets::Scripts::Entities::Scenes
