/*
 * Checks how a canvas is scaled to its screen, first the bare factor and then a canvas in a
 * running world. The factor blends the width and height ratios by match, and the canvas takes it
 * as its local scale, so that its rectangle measures the screen in reference units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiWorld.h"

using namespace uitest;
using engine::canvasScaleFactor;

TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    Vector2 screen, reference;
    float match, factor;
  } cases[] = {
      {{1080, 1920}, {1080, 1920}, 0, 1},
      {{540, 960}, {1080, 1920}, 0.3f, 0.5f},
      {{1080, 2400}, {1080, 1920}, 0, 1},     // follows the width
      {{1080, 2400}, {1080, 1920}, 1, 1.25f},  // follows the height
      {{2160, 1920}, {1080, 1920}, 0.5f, std::sqrt(2.0f)},
      {{1280, 720}, {1920, 1080}, 1, 2.0f / 3.0f},  // landscape reference
      {{1080, 1920}, {1080, 1920}, 7, 1},          // match is kept within 0 and 1
      {{2160, 960}, {1080, 1920}, -3, 2},
      {{2160, 960}, {1080, 1920}, nan, 2},
      {{1080, 1920}, {0, 1920}, 0, 1},  // unusable sizes leave the scale alone
      {{0, 0}, {1080, 1920}, 0, 1},
      {{1080, 1920}, {nan, 1920}, 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(canvasScaleFactor(c.screen, c.reference, c.match), c.factor, 1e-5)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST(CanvasScale, TheCanvasCoversTheScreenInReferenceUnits) {
  UiWorld t({540, 960});
  DisplayObject& canvas = t.canvas();
  EXPECT_EQ(canvas.localScale(), engine::Vector3(0.5f, 0.5f, 0.5f)) << "applied as soon as it is created";
  EXPECT_EQ(canvas.localRect().size(), Vector2(1080, 1920));
  t.world.setScreenSize({1280, 720});
  auto& c = canvas.get<engine::Canvas>();
  c.referenceResolution = {1920, 1080};
  c.matchWidthOrHeight = 1;
  // The frame applies the new settings: 720 / 1080 = 2/3, and 1280 / (2/3) = 1920 units across.
  // The world rectangle stays in pixels.
  t.frame();
  EXPECT_NEAR(canvas.localScale().x, 2.0f / 3.0f, 1e-6);
  EXPECT_NEAR(canvas.localRect().size().x, 1920, 1e-3);
  EXPECT_NEAR(canvas.localRect().size().y, 1080, 1e-3);
  EXPECT_NEAR(canvas.worldRect().max.x, 1280, 1e-3);
  EXPECT_NEAR(canvas.worldRect().max.y, 720, 1e-3);
  EXPECT_EQ(canvas.worldRect().min, Vector2(0, 0));
}
