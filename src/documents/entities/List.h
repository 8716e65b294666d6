/*
 * List rows made of optional texts, so an absent text stays distinct from an empty one.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Entities {

struct ListItem {
    std::optional<std::string> Image;
    std::optional<std::string> Text;
    std::optional<std::string> Action;
    std::optional<std::string> Data;
};

struct List {
    // The vector may be empty.
    std::vector<Entities::ListItem> ListItem;
};

}  // namespace Assets::Scripts::Entities
