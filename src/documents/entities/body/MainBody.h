/*
 * Combines an optional Tiles record with an optional toast text, each independently none.
 */
#pragma once

#include "documents/entities/Tiles.h"

#include <optional>
#include <string>

namespace Assets::Scripts::Entities::Body {

struct MainBody {
    std::optional<Entities::Tiles> Tiles;
    std::optional<std::string> toast;
};

}  // namespace Assets::Scripts::Entities::Body
