#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/check/Contrast.h"

namespace guide::check {

// What of a text's markup a visitor would not see as meant, found by sending the text down the
// same road as the screens do: the markup conversion where the screen converts, then the labels'
// own reading of rich-text tags.

// A text that the screen converts (an info page's content, an infoFinal paragraph's texts).
// Colours the markup gives are held against the theme's background when there is one.
std::vector<std::string> convertedTextFindings(std::string_view text, std::optional<Rgba> background);

// A text that the screen shows as stored: square-bracket markup in it shows as typed.
std::vector<std::string> storedTextFindings(std::string_view text);

}  // namespace guide::check
