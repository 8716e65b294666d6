/*
 * A header's title and buttons; either can be absent, which differs from being empty.
 */
#pragma once

#include "documents/entities/Button.h"

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Entities {

struct Header {
    std::optional<std::string> title;
    std::optional<std::vector<Button>> buttons;
};

}  // namespace Assets::Scripts::Entities
