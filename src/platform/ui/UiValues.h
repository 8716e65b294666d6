#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace engine {

// Where content sits inside a box: rows from the top, columns from the left.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Fraction of the free space placed before the content: axis 0 from the left, axis 1 from the top.
float alignmentOnAxis(TextAnchor anchor, int axis);

// Inner margins of a layout group, in the group's own units.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  float along(int axis) const { return axis == 0 ? horizontal() : vertical(); }
  friend bool operator==(const Padding&, const Padding&) = default;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridAxis { Horizontal, Vertical };
enum class MovementType { Unrestricted, Elastic, Clamped };
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Texts: enum values by their names ("UpperLeft"); a padding as one number for all four sides
// or four numbers "left right top bottom".
std::optional<TextAnchor> parseTextAnchor(std::string_view s);
std::optional<FitMode> parseFitMode(std::string_view s);
std::optional<GridConstraint> parseGridConstraint(std::string_view s);
std::optional<GridAxis> parseGridAxis(std::string_view s);
std::optional<MovementType> parseMovementType(std::string_view s);
std::optional<SliderDirection> parseSliderDirection(std::string_view s);
std::optional<Padding> parsePadding(std::string_view s);
// The names again, for tools that show a field's value; a padding as four numbers.
std::string_view nameOf(TextAnchor v);
std::string_view nameOf(FitMode v);
std::string_view nameOf(GridConstraint v);
std::string_view nameOf(GridAxis v);
std::string_view nameOf(MovementType v);
std::string_view nameOf(SliderDirection v);
std::string formatPadding(const Padding& p);

template <>
struct ValueTraits<TextAnchor> {
  static constexpr std::string_view name = "TextAnchor";
  static std::optional<TextAnchor> parse(std::string_view s) { return parseTextAnchor(s); }
  static std::string_view format(TextAnchor v) { return nameOf(v); }
};
template <>
struct ValueTraits<FitMode> {
  static constexpr std::string_view name = "FitMode";
  static std::optional<FitMode> parse(std::string_view s) { return parseFitMode(s); }
  static std::string_view format(FitMode v) { return nameOf(v); }
};
template <>
struct ValueTraits<GridConstraint> {
  static constexpr std::string_view name = "GridConstraint";
  static std::optional<GridConstraint> parse(std::string_view s) { return parseGridConstraint(s); }
  static std::string_view format(GridConstraint v) { return nameOf(v); }
};
template <>
struct ValueTraits<GridAxis> {
  static constexpr std::string_view name = "GridAxis";
  static std::optional<GridAxis> parse(std::string_view s) { return parseGridAxis(s); }
  static std::string_view format(GridAxis v) { return nameOf(v); }
};
template <>
struct ValueTraits<MovementType> {
  static constexpr std::string_view name = "MovementType";
  static std::optional<MovementType> parse(std::string_view s) { return parseMovementType(s); }
  static std::string_view format(MovementType v) { return nameOf(v); }
};
template <>
struct ValueTraits<SliderDirection> {
  static constexpr std::string_view name = "SliderDirection";
  static std::optional<SliderDirection> parse(std::string_view s) { return parseSliderDirection(s); }
  static std::string_view format(SliderDirection v) { return nameOf(v); }
};
template <>
struct ValueTraits<Padding> {
  static constexpr std::string_view name = "Padding";
  static std::optional<Padding> parse(std::string_view s) { return parsePadding(s); }
  static std::string format(const Padding& v) { return formatPadding(v); }
};

}  // namespace engine
