/*
 * Extends the shared Scene data with an optional ListBody, none until one is set.
 */
#pragma once

#include "documents/entities/Scene.h"
#include "documents/entities/body/ListBody.h"

#include <optional>

namespace Assets::Scripts::Entities::Scenes {

class ListScene : public Scene {
public:
    std::optional<Body::ListBody> body;
};

}  // namespace Assets::Scripts::Entities::Scenes
