#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace Assets::Scripts::Cli {

// `guide read KIND FILE`: reads FILE as the document class of KIND (a screen action or "settings")
// and prints the object as one JSON line. A failed read prints
// {"error": "...", "line": L, "column": C} and returns 1; a file that cannot be read prints
// {"error": "..."} and returns 1; an unknown KIND prints {"error": "..."} and returns 2.
int runReadCommand(std::string_view kind, const std::string& file, std::ostream& out);

}  // namespace Assets::Scripts::Cli
