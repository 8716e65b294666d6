/*
 * Computes the contrast of two colours as they appear once blended, and writes it rounded down.
 */
#include "app/check/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace guide::check {

namespace {

struct Linear {
  double r, g, b;
};

// Undoes the sRGB curve, since luminance is a weighted sum of linear light, not of stored values.
double channel(double srgb) { return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4); }

// Alpha blending happens on the stored values, as the renderer does it.
Rgba over(Rgba front, Rgba back) {
  const double a = front.a / 255.0;
  auto mix = [a](std::uint8_t f, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(f * a + b * (1.0 - a)));
  };
  return Rgba{mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), 255};
}

}  // namespace

double relativeLuminance(Rgba colour) {
  return 0.2126 * channel(colour.r / 255.0) + 0.7152 * channel(colour.g / 255.0) + 0.0722 * channel(colour.b / 255.0);
}

double contrastRatio(Rgba front, Rgba back) {
  const Rgba drawnBack = over(back, Rgba{0, 0, 0, 255});
  const Rgba drawnFront = over(front, drawnBack);
  const double l1 = relativeLuminance(drawnFront);
  const double l2 = relativeLuminance(drawnBack);
  // The lighter one goes on top, so swapping two opaque colours changes nothing; black on white
  // gives 1.05 / 0.05 = 21.
  return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

std::string contrastText(double ratio) {
  std::array<char, 32> text{};
  // A ratio of 4.499 becomes "4.49", where "%.2f" alone would round it to "4.50".
  std::snprintf(text.data(), text.size(), "%.2f", std::floor(ratio * 100.0) / 100.0);
  return text.data();
}

}  // namespace guide::check
