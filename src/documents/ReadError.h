#pragma once

#include <string>

namespace Assets::Scripts::Entities {

// Why a document could not be read, and where: line and column are 1-based and count characters
// as the XML parser does (a CR LF pair ends one line). Both are 0 when the failure has no place in
// the text, such as an unknown document kind.
struct ReadError {
    std::string message;
    int line = 0;
    int column = 0;
};

}  // namespace Assets::Scripts::Entities
