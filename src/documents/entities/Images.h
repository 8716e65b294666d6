/*
 * Picture records and their list; an unset field stays distinct from an empty text or index 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Entities {

struct Image {
    std::optional<std::string> Data;
    std::optional<std::string> Action;
    std::optional<std::string> Icon;
    std::optional<std::string> Description;
    std::optional<std::int32_t> Index;
};

struct Images {
    // Qualified because the member shares the type's name.
    std::vector<Entities::Image> Image;
};

}  // namespace Assets::Scripts::Entities
