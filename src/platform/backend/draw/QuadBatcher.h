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
  float x, y;          // framebuffer pixels
  float u, v;          // texture coordinates, v = 0 at the first uploaded row
  std::uint32_t rgba;  // premultiplied, bytes r, g, b, a in memory order
};
static_assert(sizeof(QuadVertex) == 20);

// What a draw call sets up before it draws.
struct DrawState {
  std::optional<TextureHandle> texture;  // none: each quad is its colour alone
  std::optional<PixelBox> clip;
  bool opaque = false;  // colour quads that hide what is under them, drawn without blending
  friend bool operator==(const DrawState&, const DrawState&) = default;
};

// Consecutive quads with the same draw state go into one draw call; a new texture, clip or
// opacity starts the next, so each draw samples one texture at most. Order is kept: nothing is
// sorted.
struct QuadBatch {
  DrawState state;
  std::size_t firstQuad = 0;
  std::size_t quadCount = 0;
};

class QuadBatcher {
 public:
  void clear();
  // Corners and texture coordinates pair up in the order of Corners; the colour is straight alpha.
  void add(const Corners& corners, const std::array<Vector2, 4>& uvs, Color color, TextureHandle texture,
           const std::optional<PixelBox>& clip);
  // A quad of one colour, drawn without a texture.
  void addSolid(const Corners& corners, Color color, const std::optional<PixelBox>& clip);

  const std::vector<QuadVertex>& vertices() const { return vertices_; }
  const std::vector<QuadBatch>& batches() const { return batches_; }
  std::size_t quadCount() const { return vertices_.size() / 4; }

 private:
  void append(const Corners& corners, const std::array<Vector2, 4>& uvs, std::uint32_t rgba, DrawState state);

  std::vector<QuadVertex> vertices_;
  std::vector<QuadBatch> batches_;
};

// Straight-alpha colour to premultiplied bytes, each channel clamped to 0..1.
std::uint32_t packPremultiplied(Color c);

}  // namespace engine::backend
