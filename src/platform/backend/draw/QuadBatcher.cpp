/*
 * Turns quads into a flat vertex array, four vertices each, and into runs of quads that can share
 * a draw call. Both ways of adding a quad pack its colour and end in append, which alone decides
 * whether the last run goes on or a new one starts.
 */
#include "platform/backend/draw/QuadBatcher.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {
namespace {

// Rounds to the nearest step, halves upwards: 0.5 becomes 127.5 and so 128.
std::uint32_t toByte(float v) {
  if (!(v > 0)) return 0;  // also NaN
  if (v >= 1) return 255;
  return static_cast<std::uint32_t>(std::lround(v * 255.0f));
}

// Limiting to 2^24 either way keeps the conversion to int defined and lets pixelBoxOf subtract two
// results without overflow. NaN fails the first comparison and gives the lower limit.
int toPixel(float v) {
  constexpr float kLimit = 1 << 24;
  if (!(v > -kLimit)) return static_cast<int>(-kLimit);
  if (!(v < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(std::lround(v));
}

}  // namespace

PixelBox pixelBoxOf(const Rect& r) {
  const int x0 = toPixel(r.min.x), y0 = toPixel(r.min.y);
  const int x1 = std::max(x0, toPixel(r.max.x)), y1 = std::max(y0, toPixel(r.max.y));
  return {x0, y0, x1 - x0, y1 - y0};
}

std::uint32_t packPremultiplied(Color c) {
  // std::clamp would hand NaN through, so it is replaced first. Colour (1, 0.5, 0, 0.5) packs to
  // bytes 128, 64, 0, 128.
  const float a = std::clamp(std::isnan(c.a) ? 0.0f : c.a, 0.0f, 1.0f);
  // Bytes in memory order r, g, b, a on a little-endian machine.
  return toByte(c.r * a) | (toByte(c.g * a) << 8) | (toByte(c.b * a) << 16) | (toByte(a) << 24);
}

void QuadBatcher::clear() {
  vertices_.clear();
  batches_.clear();
}

void QuadBatcher::append(const Corners& corners, const std::array<Vector2, 4>& uvs, std::uint32_t rgba,
                         DrawState state) {
  // quadCount() is read before the vertices go in, so it is the index of the quad being added.
  if (batches_.empty() || batches_.back().state != state) batches_.push_back({std::move(state), quadCount(), 0});
  for (std::size_t i = 0; i < 4; ++i) vertices_.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, rgba});
  ++batches_.back().quadCount;
}

void QuadBatcher::add(const Corners& corners, const std::array<Vector2, 4>& uvs, Color color, TextureHandle texture,
                      const std::optional<PixelBox>& clip) {
  append(corners, uvs, packPremultiplied(color), {texture, clip, false});
}

void QuadBatcher::addSolid(const Corners& corners, Color color, const std::optional<PixelBox>& clip) {
  const std::uint32_t rgba = packPremultiplied(color);
  // Opacity is judged on the packed byte: alpha 0.999 rounds to 255 and counts as opaque.
  append(corners, {}, rgba, {std::nullopt, clip, (rgba >> 24) == 255});
}

}  // namespace engine::backend
