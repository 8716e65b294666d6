/*
 * Adds an optional InfoAltBody to the type, header and footer inherited from Scene.
 */
#pragma once

#include "documents/entities/Scene.h"
#include "documents/entities/body/InfoAltBody.h"

#include <optional>

namespace Assets::Scripts::Entities::Scenes {

class InfoAltScene : public Scene {
public:
    std::optional<Body::InfoAltBody> body;
};

}  // namespace Assets::Scripts::Entities::Scenes
