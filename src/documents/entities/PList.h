/*
 * Paragraphs with up to two texts and one image, any of which may be absent.
 */
#pragma once

#include "documents/entities/Images.h"

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Entities {

struct P {
    std::optional<std::string> Text;
    std::optional<std::string> Text1;
    std::optional<Entities::Image> Image;
};

struct PList {
    // Qualified because the member reuses the type's name.
    std::vector<Entities::P> P;
};

}  // namespace Assets::Scripts::Entities
