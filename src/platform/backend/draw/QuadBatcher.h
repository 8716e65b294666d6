#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/draw/Corners.h"

namespace engine::backend {

// A GL texture name; the batcher only compares them.
using TextureHandle = std::uint32_t;

// A clip in whole framebuffer pixels, origin lower left, as the scissor test takes it.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};
PixelBox pixelBoxOf(const Rect& r);

struct QuadVertex {
  float x, y;      // framebuffer pixels
  float u, v;      // texture coordinates, v = 0 at the first uploaded row
  std::uint32_t rgba;  // premultiplied, bytes r, g, b, a in memory order
  float slot;      // which of the batch's textures
};
static_assert(sizeof(QuadVertex) == 24);

// Consecutive quads that share a clip go into one draw call while they need at most kSlots
// different textures, so interleaved labels, icons and panels rarely break a batch. Order is kept:
// nothing is sorted.
struct QuadBatch {
  static constexpr int kSlots = 8;
  std::array<TextureHandle, kSlots> textures{};
  int textureCount = 0;
  std::optional<PixelBox> clip;
  std::size_t firstQuad = 0;
  std::size_t quadCount = 0;
};

class QuadBatcher {
 public:
  void clear();
  // Corners and texture coordinates pair up in the order of Corners; the colour is straight alpha.
  void add(const Corners& corners, const std::array<Vector2, 4>& uvs, Color color, TextureHandle texture,
           const std::optional<PixelBox>& clip);

  const std::vector<QuadVertex>& vertices() const { return vertices_; }
  const std::vector<QuadBatch>& batches() const { return batches_; }
  std::size_t quadCount() const { return vertices_.size() / 4; }

 private:
  int slotFor(TextureHandle texture, const std::optional<PixelBox>& clip);

  std::vector<QuadVertex> vertices_;
  std::vector<QuadBatch> batches_;
};

// Straight-alpha colour to premultiplied bytes, each channel clamped to 0..1.
std::uint32_t packPremultiplied(Color c);

}  // namespace engine::backend
