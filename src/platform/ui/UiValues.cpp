#include "platform/ui/UiValues.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/core/Trim.h"

namespace engine {
namespace {

template <class E, std::size_t N>
std::optional<E> byName(std::string_view s, const std::array<std::pair<std::string_view, E>, N>& names) {
  s = trim(s);
  for (const auto& [name, value] : names)
    if (name == s) return value;
  return std::nullopt;
}

}  // namespace

float alignmentOnAxis(TextAnchor anchor, int axis) {
  const int index = static_cast<int>(anchor);
  const int step = axis == 0 ? index % 3 : index / 3;
  return static_cast<float>(step) * 0.5f;
}

std::optional<TextAnchor> parseTextAnchor(std::string_view s) {
  static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> names{{
      {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight},
  }};
  return byName(s, names);
}

std::optional<FitMode> parseFitMode(std::string_view s) {
  static constexpr std::array<std::pair<std::string_view, FitMode>, 3> names{{
      {"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize}, {"PreferredSize", FitMode::PreferredSize},
  }};
  return byName(s, names);
}

std::optional<GridConstraint> parseGridConstraint(std::string_view s) {
  static constexpr std::array<std::pair<std::string_view, GridConstraint>, 3> names{{
      {"Flexible", GridConstraint::Flexible},
      {"FixedColumnCount", GridConstraint::FixedColumnCount},
      {"FixedRowCount", GridConstraint::FixedRowCount},
  }};
  return byName(s, names);
}

std::optional<GridAxis> parseGridAxis(std::string_view s) {
  static constexpr std::array<std::pair<std::string_view, GridAxis>, 2> names{{
      {"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical},
  }};
  return byName(s, names);
}

std::optional<MovementType> parseMovementType(std::string_view s) {
  static constexpr std::array<std::pair<std::string_view, MovementType>, 3> names{{
      {"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic}, {"Clamped", MovementType::Clamped},
  }};
  return byName(s, names);
}

std::optional<SliderDirection> parseSliderDirection(std::string_view s) {
  static constexpr std::array<std::pair<std::string_view, SliderDirection>, 4> names{{
      {"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
      {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom},
  }};
  return byName(s, names);
}

std::optional<Padding> parsePadding(std::string_view s) {
  std::vector<float> numbers;
  s = trim(s);
  while (!s.empty()) {
    const auto end = s.find_first_of(" \t\r\n,");
    auto f = parseFloat(s.substr(0, end));
    if (!f) return std::nullopt;
    numbers.push_back(*f);
    if (end == std::string_view::npos) break;
    s = trim(s.substr(end + 1));
  }
  if (numbers.size() == 1) return Padding{numbers[0], numbers[0], numbers[0], numbers[0]};
  if (numbers.size() == 4) return Padding{numbers[0], numbers[1], numbers[2], numbers[3]};
  return std::nullopt;
}

}  // namespace engine
