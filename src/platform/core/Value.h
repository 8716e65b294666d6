#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Math.h"
#include "platform/core/VersionedString.h"
#include "platform/core/Weak.h"

namespace engine {

// A value written in a stage file or carried by an event to a bound operation.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color, ObjectRef>;

// Parsing of field texts. Each gives none for a text that is not of the form:
//   bool "true" / "false"; int and float in C locale; Vector2 "x y"; Vector3 "x y z";
//   Color "#RRGGBB", "#RRGGBBAA" or four numbers 0 to 1 "r g b a".
std::optional<bool> parseBool(std::string_view s);
std::optional<int> parseInt(std::string_view s);
std::optional<float> parseFloat(std::string_view s);
std::optional<Vector2> parseVector2(std::string_view s);
std::optional<Vector3> parseVector3(std::string_view s);
std::optional<Color> parseColor(std::string_view s);

template <class T>
struct ValueTraits;
template <>
struct ValueTraits<bool> {
  static constexpr std::string_view name = "bool";
  static std::optional<bool> parse(std::string_view s) { return parseBool(s); }
};
template <>
struct ValueTraits<int> {
  static constexpr std::string_view name = "int";
  static std::optional<int> parse(std::string_view s) { return parseInt(s); }
};
template <>
struct ValueTraits<float> {
  static constexpr std::string_view name = "float";
  static std::optional<float> parse(std::string_view s) { return parseFloat(s); }
};
template <>
struct ValueTraits<std::string> {
  static constexpr std::string_view name = "string";
  static std::optional<std::string> parse(std::string_view s) { return std::string(s); }
};
template <>
struct ValueTraits<VersionedString> {
  static constexpr std::string_view name = "string";
  static std::optional<std::string> parse(std::string_view s) { return std::string(s); }
  static std::string_view format(const VersionedString& v) { return v; }
};
template <>
struct ValueTraits<Vector2> {
  static constexpr std::string_view name = "Vector2";
  static std::optional<Vector2> parse(std::string_view s) { return parseVector2(s); }
};
template <>
struct ValueTraits<Vector3> {
  static constexpr std::string_view name = "Vector3";
  static std::optional<Vector3> parse(std::string_view s) { return parseVector3(s); }
};
template <>
struct ValueTraits<Color> {
  static constexpr std::string_view name = "Color";
  static std::optional<Color> parse(std::string_view s) { return parseColor(s); }
};

// Converts a carried value to what an operation takes; numbers convert between int and float.
template <class T>
std::optional<T> valueAs(const Value& v) {
  if (const T* t = std::get_if<T>(&v)) return *t;
  if constexpr (std::is_same_v<T, float>) {
    if (const int* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  }
  if constexpr (std::is_same_v<T, int>) {
    if (const float* f = std::get_if<float>(&v)) return static_cast<int>(*f);
  }
  return std::nullopt;
}

}  // namespace engine
