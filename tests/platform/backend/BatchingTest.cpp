// Merging quads into draw calls, and colour packing.
#include <gtest/gtest.h>

#include "platform/backend/draw/QuadBatcher.h"

namespace engine::backend {
namespace {

const Corners kUnit = cornersOf({{0, 0}, {1, 1}});
const std::array<Vector2, 4> kUv{};

TEST(QuadBatcher, QuadsShareADrawCallUntilTheyNeedANinthTextureOrAnotherClip) {
  QuadBatcher b;
  // 200 elements over six textures, as a list of rows with icons, labels and backgrounds.
  for (int i = 0; i < 200; ++i) b.add(kUnit, kUv, kWhite, static_cast<TextureHandle>(1 + i % 6), std::nullopt);
  EXPECT_EQ(b.batches().size(), 1u);
  EXPECT_EQ(b.batches()[0].textureCount, 6);
  for (TextureHandle t = 10; t < 13; ++t) b.add(kUnit, kUv, kWhite, t, std::nullopt);  // textures 7, 8, 9
  ASSERT_EQ(b.batches().size(), 2u);
  EXPECT_EQ(b.batches()[0].quadCount, 202u);
  EXPECT_EQ(b.batches()[1].firstQuad, 202u);
  b.add(kUnit, kUv, kWhite, 12, PixelBox{0, 0, 5, 5});
  b.add(kUnit, kUv, kWhite, 1, PixelBox{0, 0, 5, 5});
  b.add(kUnit, kUv, kWhite, 12, std::nullopt);
  ASSERT_EQ(b.batches().size(), 4u);
  EXPECT_EQ(b.batches()[2].quadCount, 2u);
  EXPECT_EQ(b.quadCount(), 206u);
}

TEST(QuadBatcher, VerticesCarryTheirTextureSlot) {
  QuadBatcher b;
  b.add(kUnit, kUv, kWhite, 7, std::nullopt);
  b.add(kUnit, kUv, kWhite, 9, std::nullopt);
  b.add(kUnit, kUv, kWhite, 7, std::nullopt);
  ASSERT_EQ(b.vertices().size(), 12u);
  EXPECT_EQ(b.vertices()[0].slot, 0);
  EXPECT_EQ(b.vertices()[4].slot, 1);
  EXPECT_EQ(b.vertices()[8].slot, 0);
  EXPECT_EQ(b.vertices()[2].x, 1);
  EXPECT_EQ(b.vertices()[2].y, 1);
}

struct PackCase {
  Color color;
  std::uint32_t packed;
};
class Packing : public ::testing::TestWithParam<PackCase> {};
TEST_P(Packing, PremultipliesAndClamps) { EXPECT_EQ(packPremultiplied(GetParam().color), GetParam().packed); }
INSTANTIATE_TEST_SUITE_P(Cases, Packing,
                         ::testing::Values(PackCase{{1, 1, 1, 1}, 0xffffffffu}, PackCase{{1, 0, 0, 0.5f}, 0x80000080u},
                                           PackCase{{2, -1, 0.5f, 1}, 0xff8000ffu}, PackCase{{1, 1, 1, 0}, 0u},
                                           PackCase{{std::nanf(""), 1, 1, std::nanf("")}, 0u}));

TEST(PixelBox, RoundsEdgesToWholePixelsAndNeverGoesNegative) {
  EXPECT_EQ(pixelBoxOf({{9.6f, 10.4f}, {20.4f, 20.6f}}), (PixelBox{10, 10, 10, 11}));
  EXPECT_EQ(pixelBoxOf({{20, 20}, {10, 10}}), (PixelBox{20, 20, 0, 0}));
  EXPECT_EQ(pixelBoxOf({{-1e30f, 0}, {1e30f, 1}}).x, -(1 << 24));
}

TEST(Corners, MapABoxOntoRotatedCorners) {
  const Corners c{Vector2(10, 10), Vector2(10, 30), Vector2(0, 30), Vector2(0, 10)};  // turned a quarter
  const Vector2 p = mapToCorners(c, {20, 10}, {20, 10});
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, 30);
  EXPECT_EQ(boundsOf(c), (Rect{{0, 10}, {10, 30}}));
}

}  // namespace
}  // namespace engine::backend
