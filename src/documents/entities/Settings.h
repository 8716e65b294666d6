#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Assets::Scripts::Entities {

// Four bytes, 0 none to 255 full; a missing component is 0, so the default is transparent black.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

// A colour is a value, not an optional record: a missing colour element reads as transparent black.
struct Theme {
    Color foreground;
    Color background;
    Color text;
    Color icon;
    Color black;
    Color transparent;
};

struct Settings {
    std::optional<std::string> title;
    std::optional<Theme> theme;
    std::optional<std::string> defaultLanguage;
};

}  // namespace Assets::Scripts::Entities
