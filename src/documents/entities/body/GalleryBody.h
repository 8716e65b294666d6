/*
 * Holds an optional Images record; the type is qualified because the member shares its name.
 */
#pragma once

#include "documents/entities/Images.h"

#include <optional>

namespace Assets::Scripts::Entities::Body {

struct GalleryBody {
    std::optional<Entities::Images> Images;
};

}  // namespace Assets::Scripts::Entities::Body
