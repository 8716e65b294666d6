/*
 * Combines an optional image text with an optional List record, each independently none.
 */
#pragma once

#include "documents/entities/List.h"

#include <optional>
#include <string>

namespace Assets::Scripts::Entities::Body {

struct ListBody {
    std::optional<std::string> image;
    std::optional<Entities::List> list;
};

}  // namespace Assets::Scripts::Entities::Body
