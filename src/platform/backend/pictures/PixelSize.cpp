/*
 * Works out picture sizes: fitWithin() scales a source down into a limit, and decodeLimitFor()
 * picks that limit from the size on screen.
 */
#include "platform/backend/pictures/PixelSize.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {
namespace {

constexpr int kSmallestStep = 64;
constexpr int kLargestStep = 16384;

int stepAtLeast(int pixels) {
  // For 100 pixels the step goes 64, 90.5, 128 and stops there.
  double step = kSmallestStep;
  while (step < pixels && step < kLargestStep) step *= std::sqrt(2.0);
  // Two multiplications by the root land a hair above 128; without the small subtraction ceil
  // would make that 129.
  return std::min(kLargestStep, static_cast<int>(std::ceil(step - 1e-9)));
}

}  // namespace

PixelSize fitWithin(PixelSize source, PixelSize limit) {
  if (source.width <= 0 || source.height <= 0) return {0, 0};
  double scale = 1;
  if (limit.width > 0) scale = std::min(scale, static_cast<double>(limit.width) / source.width);
  if (limit.height > 0) scale = std::min(scale, static_cast<double>(limit.height) / source.height);
  if (scale >= 1) return source;
  // A 5000x1 source limited to 100 wide scales by 0.02, and its height would round to 0.
  const int w = std::max(1, static_cast<int>(std::lround(source.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(source.height * scale)));
  return {std::min(w, source.width), std::min(h, source.height)};
}

PixelSize decodeLimitFor(PixelSize onScreen) {
  return {stepAtLeast(std::max(1, onScreen.width)), stepAtLeast(std::max(1, onScreen.height))};
}

}  // namespace engine::backend
