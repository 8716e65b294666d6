// Merging quads into draw calls, and colour packing.
#include <gtest/gtest.h>

#include "platform/backend/draw/QuadBatcher.h"

namespace engine::backend {
namespace {

// One square and all-zero texture coordinates serve the whole batching test, since only texture,
// clip and opacity decide where a batch ends.
const Corners kUnit = cornersOf({{0, 0}, {1, 1}});
const std::array<Vector2, 4> kUv{};

TEST(QuadBatcher, ADrawCallEndsWhereTheTextureTheClipOrTheOpacityChanges) {
  QuadBatcher b;
  const PixelBox box{0, 0, 5, 5};
  const Color glass{1, 1, 1, 0.5f};
  b.add(kUnit, kUv, kWhite, 7, std::nullopt);
  b.add(kUnit, kUv, glass, 7, std::nullopt);  // a texture may be see-through anyway: blended alike
  b.addSolid(kUnit, kWhite, std::nullopt);
  b.addSolid(kUnit, kWhite, std::nullopt);
  b.addSolid(kUnit, glass, std::nullopt);
  b.add(kUnit, kUv, kWhite, 9, std::nullopt);
  b.add(kUnit, kUv, kWhite, 7, box);
  b.add(kUnit, kUv, kWhite, 7, box);
  b.addSolid(kUnit, kWhite, box);
  b.add(kUnit, kUv, kWhite, 7, std::nullopt);
  // A state is texture, clip and whether the quads are opaque. Textured quads count as not opaque
  // even in plain white; a solid is opaque only at full alpha. The last quad has the state of the
  // first batch but opens a new one, because batches follow the order of drawing.
  const std::vector<std::pair<DrawState, std::size_t>> expected{{{7, std::nullopt, false}, 2},
                                                                {{std::nullopt, std::nullopt, true}, 2},
                                                                {{std::nullopt, std::nullopt, false}, 1},
                                                                {{9, std::nullopt, false}, 1},
                                                                {{7, box, false}, 2},
                                                                {{std::nullopt, box, true}, 1},
                                                                {{7, std::nullopt, false}, 1}};
  ASSERT_EQ(b.batches().size(), expected.size());
  std::size_t first = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(b.batches()[i].state == expected[i].first);
    // Batches cover the quads without gaps, so each one starts at the sum of the counts before it:
    // 0, 2, 4, 5 and so on up to 10.
    EXPECT_EQ(b.batches()[i].firstQuad, first);
    EXPECT_EQ(b.batches()[i].quadCount, expected[i].second);
    first += expected[i].second;
  }
  EXPECT_EQ(b.quadCount(), 10u);
}

TEST(QuadBatcher, VerticesCarryCornersCoordinatesAndPremultipliedColour) {
  QuadBatcher b;
  b.add(kUnit, {Vector2(0, 0), Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(0, 1)}, {1, 0, 0, 0.5f}, 7, std::nullopt);
  ASSERT_EQ(b.vertices().size(), 4u);
  EXPECT_EQ(b.vertices()[2].x, 1);
  EXPECT_EQ(b.vertices()[2].y, 1);
  EXPECT_EQ(b.vertices()[2].u, 0.5f);
  EXPECT_EQ(b.vertices()[2].v, 1);
  // Red is 1 * 0.5, and 0.5 * 255 = 127.5 rounds to 128, or 0x80. Alpha sits in the highest byte
  // and red in the lowest.
  EXPECT_EQ(b.vertices()[2].rgba, 0x80000080u);
}

struct PackCase {
  Color color;
  std::uint32_t packed;
};
class Packing : public ::testing::TestWithParam<PackCase> {};
TEST_P(Packing, PremultipliesAndClamps) { EXPECT_EQ(packPremultiplied(GetParam().color), GetParam().packed); }
// In the third case red 2 is clamped to ff, green -1 to 00, and blue 0.5 becomes 80, which reads
// ff8000ff from alpha down to red. A NaN alpha counts as 0 and so clears the other channels too.
INSTANTIATE_TEST_SUITE_P(Cases, Packing,
                         ::testing::Values(PackCase{{1, 1, 1, 1}, 0xffffffffu}, PackCase{{1, 0, 0, 0.5f}, 0x80000080u},
                                           PackCase{{2, -1, 0.5f, 1}, 0xff8000ffu}, PackCase{{1, 1, 1, 0}, 0u},
                                           PackCase{{std::nanf(""), 1, 1, std::nanf("")}, 0u}));

TEST(PixelBox, RoundsEdgesToWholePixelsAndNeverGoesNegative) {
  // Edges are rounded, not sizes: 10.4 and 20.6 become 10 and 21, a height of 11. Boxes that share
  // an edge therefore still meet after rounding.
  EXPECT_EQ(pixelBoxOf({{9.6f, 10.4f}, {20.4f, 20.6f}}), (PixelBox{10, 10, 10, 11}));
  // The far corner lies before the near one, which gives an empty box at the near corner.
  EXPECT_EQ(pixelBoxOf({{20, 20}, {10, 10}}), (PixelBox{20, 20, 0, 0}));
  // Huge coordinates are clamped before the conversion, since turning a float that does not fit
  // into an int is undefined.
  EXPECT_EQ(pixelBoxOf({{-1e30f, 0}, {1e30f, 1}}).x, -(1 << 24));
}

TEST(Corners, MapABoxOntoRotatedCorners) {
  const Corners c{Vector2(10, 10), Vector2(10, 30), Vector2(0, 30), Vector2(0, 10)};  // turned a quarter
  // The point is the far corner of a 20 by 10 box, so it must land on the third corner, (0, 30).
  // The box's x runs along the first edge, here upwards, and its y along the last one, here to the
  // left.
  const Vector2 p = mapToCorners(c, {20, 10}, {20, 10});
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, 30);
  EXPECT_EQ(boundsOf(c), (Rect{{0, 10}, {10, 30}}));
}

}  // namespace
}  // namespace engine::backend
