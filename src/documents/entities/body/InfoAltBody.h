/*
 * Carries one optional PList record, the whole data of this body kind.
 */
#pragma once

#include "documents/entities/PList.h"

#include <optional>

namespace Assets::Scripts::Entities::Body {

struct InfoAltBody {
    std::optional<Entities::PList> PList;
};

}  // namespace Assets::Scripts::Entities::Body
