/*
 * Pairs optional Images and PList records; either can be none without affecting the other.
 */
#pragma once

#include "documents/entities/Images.h"
#include "documents/entities/PList.h"

#include <optional>

namespace Assets::Scripts::Entities::Body {

struct InfoFinalBody {
    std::optional<Entities::Images> Images;
    std::optional<Entities::PList> PList;
};

}  // namespace Assets::Scripts::Entities::Body
