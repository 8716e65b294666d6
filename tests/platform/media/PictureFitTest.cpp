#include "platform/media/PictureFit.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Corners;

Corners boxOf(float x, float y, float w, float h) { return {Vector2(x, y), Vector2(x + w, y), Vector2(x + w, y + h), Vector2(x, y + h)}; }

void expectCorners(const Corners& got, const Corners& want) {
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << "corner " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << "corner " << i;
  }
}

}  // namespace

TEST(PictureFit, WholeCentredWithItsShapeKept) {
  // 16:9 in a 4:3 box: bars above and below.
  expectCorners(engine::uprightPictureCorners(boxOf(0, 0, 400, 300), 1920, 1080, 1, 0), boxOf(0, 37.5f, 400, 225));
  // Pixels twice as wide as high make 642×362 show as 1284×362.
  expectCorners(engine::uprightPictureCorners(boxOf(0, 0, 1284, 1000), 642, 362, 2, 0), boxOf(0, 319, 1284, 362));
  // A box that is not at the origin, taller than the picture is wide: bars left and right.
  expectCorners(engine::uprightPictureCorners(boxOf(100, 50, 100, 400), 100, 100, 1, 0), boxOf(100, 200, 100, 100));
}

TEST(PictureFit, ATurnedPictureStandsUprightWithTheSidesSwapped) {
  // Stored 200×100, turned a quarter clockwise to stand: it shows 100 wide and 200 high.
  const Corners shown = boxOf(50, 0, 100, 200);  // in a 200×200 box
  const Corners c = engine::uprightPictureCorners(boxOf(0, 0, 200, 200), 200, 100, 1, 90);
  // The stored picture's upper-left corner is at the upper right, its lower-left at the upper left.
  expectCorners(c, {shown[3], shown[0], shown[1], shown[2]});
  expectCorners(engine::uprightPictureCorners(boxOf(0, 0, 200, 200), 200, 100, 1, 270), {shown[1], shown[2], shown[3], shown[0]});
  const Corners flat = boxOf(0, 50, 200, 100);
  expectCorners(engine::uprightPictureCorners(boxOf(0, 0, 200, 200), 200, 100, 1, 180), {flat[2], flat[3], flat[0], flat[1]});
}

TEST(PictureFit, NothingToShowIsAPoint) {
  const Corners c = engine::uprightPictureCorners(boxOf(10, 10, 100, 100), 0, 0, 1, 0);
  for (const Vector2& p : c) EXPECT_EQ(p, Vector2(10, 10));
}
