/*
 * Converts the interface's enum values and paddings to and from text. Each enum has one table of
 * name and value pairs, which byName searches for parsing and byValue for formatting, so a name
 * given by nameOf parses back to the same value. Paddings go through lists of numbers instead, and
 * alignmentOnAxis relies on the numeric order of TextAnchor, not on its table.
 */
#include "platform/ui/UiValues.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Trim.h"

namespace engine {
namespace {

// The match is exact and case-sensitive once the ends are trimmed: " UpperLeft " is found,
// "upperleft" is not.
template <class E, std::size_t N>
std::optional<E> byName(std::string_view s, const std::array<std::pair<std::string_view, E>, N>& names) {
  s = trim(s);
  for (const auto& [name, value] : names)
    if (name == s) return value;
  return std::nullopt;
}

// The view returned points at a string literal from the table, so it stays valid; a value that has
// no entry gives an empty view.
template <class E, std::size_t N>
std::string_view byValue(E v, const std::array<std::pair<std::string_view, E>, N>& names) {
  for (const auto& [name, value] : names)
    if (value == v) return name;
  return {};
}

// The entry count is written out by hand in each table. A count above the entries given would
// leave pairs with an empty name, which an empty text would then match.
constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kTextAnchorNames{{
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
}};
constexpr std::array<std::pair<std::string_view, FitMode>, 3> kFitModeNames{{
    {"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize}, {"PreferredSize", FitMode::PreferredSize},
}};
constexpr std::array<std::pair<std::string_view, GridConstraint>, 3> kGridConstraintNames{{
    {"Flexible", GridConstraint::Flexible},
    {"FixedColumnCount", GridConstraint::FixedColumnCount},
    {"FixedRowCount", GridConstraint::FixedRowCount},
}};
constexpr std::array<std::pair<std::string_view, GridAxis>, 2> kGridAxisNames{{
    {"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical},
}};
constexpr std::array<std::pair<std::string_view, MovementType>, 3> kMovementTypeNames{{
    {"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic}, {"Clamped", MovementType::Clamped},
}};
constexpr std::array<std::pair<std::string_view, SliderDirection>, 4> kSliderDirectionNames{{
    {"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
    {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom},
}};

}  // namespace

float alignmentOnAxis(TextAnchor anchor, int axis) {
  // Depends on the enumerators being declared row by row, three to a row. MiddleRight is 5: 5 % 3
  // = 2 gives 1.0 across, 5 / 3 = 1 gives 0.5 down.
  const int index = static_cast<int>(anchor);
  const int step = axis == 0 ? index % 3 : index / 3;
  return static_cast<float>(step) * 0.5f;
}

std::optional<TextAnchor> parseTextAnchor(std::string_view s) { return byName(s, kTextAnchorNames); }

std::string_view nameOf(TextAnchor v) { return byValue(v, kTextAnchorNames); }

std::optional<FitMode> parseFitMode(std::string_view s) { return byName(s, kFitModeNames); }

std::string_view nameOf(FitMode v) { return byValue(v, kFitModeNames); }

std::optional<GridConstraint> parseGridConstraint(std::string_view s) { return byName(s, kGridConstraintNames); }

std::string_view nameOf(GridConstraint v) { return byValue(v, kGridConstraintNames); }

std::optional<GridAxis> parseGridAxis(std::string_view s) { return byName(s, kGridAxisNames); }

std::string_view nameOf(GridAxis v) { return byValue(v, kGridAxisNames); }

std::optional<MovementType> parseMovementType(std::string_view s) { return byName(s, kMovementTypeNames); }

std::string_view nameOf(MovementType v) { return byValue(v, kMovementTypeNames); }

std::optional<SliderDirection> parseSliderDirection(std::string_view s) { return byName(s, kSliderDirectionNames); }

std::string_view nameOf(SliderDirection v) { return byValue(v, kSliderDirectionNames); }

std::string formatPadding(const Padding& p) {
  std::string out;
  // Same order as parsePadding reads.
  for (float v : {p.left, p.right, p.top, p.bottom}) {
    if (!out.empty()) out += ' ';
    char text[32];
    // %g keeps six significant digits, so 0.1234567 comes out as 0.123457 and does not parse back
    // to exactly the same float.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    out += text;
  }
  return out;
}

std::optional<Padding> parsePadding(std::string_view s) {
  std::vector<float> numbers;
  s = trim(s);
  while (!s.empty()) {
    const auto end = s.find_first_of(" \t\r\n,");
    auto f = parseFloat(s.substr(0, end));
    if (!f) return std::nullopt;
    numbers.push_back(*f);
    // The last number has no separator after it. With a trailing one, as in "5,", the rest is
    // empty and the loop condition ends the loop instead.
    if (end == std::string_view::npos) break;
    s = trim(s.substr(end + 1));
  }
  // An empty text, or two or three numbers, falls through both tests and is refused.
  if (numbers.size() == 1) return Padding{numbers[0], numbers[0], numbers[0], numbers[0]};
  if (numbers.size() == 4) return Padding{numbers[0], numbers[1], numbers[2], numbers[3]};
  return std::nullopt;
}

}  // namespace engine
