#pragma once

#include "documents/entities/Scene.h"
#include "documents/entities/body/GalleryBody.h"

#include <optional>

namespace Assets::Scripts::Entities::Scenes {

class GalleryScene : public Scene {
public:
    std::optional<Body::GalleryBody> body;

    // Largest and smallest scale of the zoom buttons.
    float maxZoom = 8;
    float minZoom = 1;
};

}  // namespace Assets::Scripts::Entities::Scenes
