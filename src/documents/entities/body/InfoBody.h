/*
 * Groups an optional Images record with two optional texts, each of which can be missing
 * independently.
 */
#pragma once

#include "documents/entities/Images.h"

#include <optional>
#include <string>

namespace Assets::Scripts::Entities::Body {

struct InfoBody {
    std::optional<Entities::Images> Images;
    std::optional<std::string> title;
    std::optional<std::string> content;
};

}  // namespace Assets::Scripts::Entities::Body
