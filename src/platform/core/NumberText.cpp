#include "platform/core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string general(double value, int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // negative zero too
  std::array<char, 64> buffer{};
  // The same rules as printf's %g; only the exponent is written the platform's way.
  const auto [end, ec] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, significantDigits);
  std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
  if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

}  // namespace

std::string generalNumber(float value) { return general(static_cast<double>(value), 7); }
std::string generalNumber(double value) { return general(value, 15); }

}  // namespace engine
