#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::Helpers {

// Square-bracket markup of long texts to the angle-bracket rich-text tags of the text labels.
class BBCodeHelper {
public:
    BBCodeHelper() = delete;

    // None gives the empty string. Never fails; the result has the input's length.
    static std::string BBCodeToRTF(const std::optional<std::string>& text);

    // The same conversion of any bytes.
    static std::string Convert(std::string_view text);
};

}  // namespace Assets::Scripts::Helpers
