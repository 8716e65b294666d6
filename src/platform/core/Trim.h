#pragma once
#include <string_view>

namespace engine {

// The text without the blanks (space, tab, CR, LF) at either end. Header-only, so the document
// reader, which links no engine code, trims by the same rule.
constexpr std::string_view trim(std::string_view s) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

}  // namespace engine
