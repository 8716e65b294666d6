/*
 * Turns field texts into typed values, giving none instead of throwing when a text is malformed.
 * Vectors and the number form of colours go through floats(), which splits the text with words()
 * and needs exactly the expected count of numbers, each read by parseFloat().
 */
#include "platform/core/Value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/core/Trim.h"

namespace engine {
namespace {

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  s = trim(s);
  while (!s.empty()) {
    std::size_t end = s.find_first_of(" \t\n\r,");
    out.push_back(s.substr(0, end));
    if (end == std::string_view::npos) break;
    // Only blanks are trimmed after a separator, so "1, 2" gives two words, while "1,,2" gives an
    // empty one in the middle that parseFloat() later refuses.
    s = trim(s.substr(end + 1));
  }
  return out;
}

template <std::size_t N>
std::optional<std::array<float, N>> floats(std::string_view s) {
  auto w = words(s);
  if (w.size() != N) return std::nullopt;
  std::array<float, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    auto f = parseFloat(w[i]);
    if (!f) return std::nullopt;
    out[i] = *f;
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<bool> parseBool(std::string_view s) {
  s = trim(s);
  if (s == "true") return true;
  if (s == "false") return false;
  return std::nullopt;
}

std::optional<int> parseInt(std::string_view s) {
  s = trim(s);
  // from_chars takes a minus sign but no plus, so a leading plus is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Trailing characters fail the whole text: "12px" stops at 'p' and gives none, as does a number
  // too large for int.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<float> parseFloat(std::string_view s) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // from_chars also reads "inf" and "nan", which isfinite() refuses.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<Vector2> parseVector2(std::string_view s) {
  auto f = floats<2>(s);
  if (!f) return std::nullopt;
  return Vector2((*f)[0], (*f)[1]);
}

std::optional<Vector3> parseVector3(std::string_view s) {
  auto f = floats<3>(s);
  if (!f) return std::nullopt;
  return Vector3((*f)[0], (*f)[1], (*f)[2]);
}

std::optional<Color> parseColor(std::string_view s) {
  s = trim(s);
  if (!s.empty() && s.front() == '#') {
    s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    // Alpha stays 1 for six digits: "#FF8000" becomes 1, 128/255 (about 0.502), 0, 1.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
      const int hi = hexDigit(s[2 * i]), lo = hexDigit(s[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
  }
  auto f = floats<4>(s);
  if (!f) return std::nullopt;
  return Color{(*f)[0], (*f)[1], (*f)[2], (*f)[3]};
}

}  // namespace engine
