/*
 * A footer's buttons, where an absent list differs from an empty one.
 */
#pragma once

#include "documents/entities/Button.h"

#include <optional>
#include <vector>

namespace Assets::Scripts::Entities {

struct Footer {
    std::optional<std::vector<Button>> buttons;
};

}  // namespace Assets::Scripts::Entities
