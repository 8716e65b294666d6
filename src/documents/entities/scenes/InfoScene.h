/*
 * Extends the shared Scene data with an optional InfoBody, none until one is set.
 */
#pragma once

#include "documents/entities/Scene.h"
#include "documents/entities/body/InfoBody.h"

#include <optional>

namespace Assets::Scripts::Entities::Scenes {

class InfoScene : public Scene {
public:
    std::optional<Body::InfoBody> body;
};

}  // namespace Assets::Scripts::Entities::Scenes
