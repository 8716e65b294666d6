#pragma once

#include "documents/entities/Footer.h"
#include "documents/entities/Header.h"

#include <optional>
#include <string>

namespace Assets::Scripts::Entities {

// What every screen document shares. The layout and bar operations are added by the layers that
// build screens; here the class is only the document's data, held as std::unique_ptr<Scene>.
class Scene {
public:
    virtual ~Scene() = 0;

    std::optional<std::string> type;
    std::optional<Header> header;
    std::optional<Footer> footer;

protected:
    Scene() = default;
    // Copies only through a kind class, so a scene is never sliced.
    Scene(const Scene&) = default;
    Scene(Scene&&) = default;
    Scene& operator=(const Scene&) = default;
    Scene& operator=(Scene&&) = default;
};

inline Scene::~Scene() = default;

}  // namespace Assets::Scripts::Entities
