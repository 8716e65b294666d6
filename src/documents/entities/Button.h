#pragma once

#include <optional>
#include <string>

namespace Assets::Scripts::Entities {

// One slot of the header or footer bar.
struct Button {
    std::optional<std::string> icon;
    std::optional<std::string> action;
    std::optional<std::string> data;
};

}  // namespace Assets::Scripts::Entities
