#include <gtest/gtest.h>

#include <cmath>

#include "UiWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

using namespace uitest;
using engine::MovementType;
using engine::ScrollRect;

namespace {

// A 400 by 400 view at (0, 0) over a 400 by 1000 content that starts at its top.
class Scrolling : public ::testing::Test {
 protected:
  Scrolling() {
    DisplayObject& canvas = t.canvas();
    DisplayObject& view = box(canvas, "view", {0, 0}, {400, 400});
    view.add<engine::Image>();
    content = &box(view, "content", {0, 0}, {400, 1000});
    content->rect().anchorMin = content->rect().anchorMax = content->rect().pivot = {0, 1};
    scroll = &view.add<ScrollRect>();
    scroll->content = content->ref();
    scroll->horizontal = false;
    scroll->onValueChanged.addListener([this](Vector2 v) { reported.push_back(v); });
  }

  float y() const { return content->rect().anchoredPosition.y; }

  // Flicks upwards: 200 pixels in 5 frames.
  void flick() {
    t.touch({200, 100});
    for (int i = 1; i <= 5; ++i) t.moveTo({200, 100.0f + 40.0f * static_cast<float>(i)});
    t.lift();
  }

  UiWorld t;
  DisplayObject* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Vector2> reported;
};

}  // namespace

TEST_F(Scrolling, AFlickGlidesOnAndSlowsDownOnTheFrameClock) {
  content->rect().sizeDelta.y = 5000;  // long enough not to reach the end
  flick();
  const float released = y();
  const float v0 = scroll->velocity().y;
  EXPECT_GT(v0, 1000) << "the drag's speed in units per second";
  t.frames(60);
  EXPECT_GT(y(), released + 100);
  EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, 1) << "a second of deceleration";
  t.frames(600);
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
  const float still = y();
  t.frames(10);
  EXPECT_EQ(y(), still);
  // A glide that slows by the rate every second covers v0 / ln(1 / rate), less what the frame
  // steps and the stop below one unit a second leave out.
  EXPECT_NEAR(still - released, v0 / std::log(1 / 0.135f), 0.02 * v0 / std::log(1 / 0.135f));
}

TEST_F(Scrolling, AFlickPastTheEndSpringsBackToIt) {
  flick();
  t.frames(600);
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
  EXPECT_NEAR(y(), 600, 0.01) << "the elastic edge holds it at the bottom end";
}

TEST_F(Scrolling, WithoutInertiaTheContentStopsOnRelease) {
  scroll->inertia = false;
  flick();
  const float released = y();
  t.frames(10);
  EXPECT_EQ(y(), released);
}

TEST_F(Scrolling, ElasticEdgesGiveWayAndSpringBack) {
  t.touch({200, 300});
  t.moveTo({200, 100});  // pulls the top of the content 200 down into the view
  EXPECT_LT(y(), 0);
  EXPECT_GT(y(), -200) << "the content moves less than the finger past the edge";
  t.lift();
  t.frames(60);
  EXPECT_NEAR(y(), 0, 0.5);
}

TEST_F(Scrolling, ClampedEdgesHoldTheContentInside) {
  scroll->movementType = MovementType::Clamped;
  t.touch({200, 300});
  t.moveTo({200, 100});
  EXPECT_EQ(y(), 0);
  t.moveTo({200, 1500});
  EXPECT_NEAR(y(), 600, 1e-3);
}

TEST_F(Scrolling, NormalizedPositionZeroOneIsTheTopLeft) {
  t.frame();
  EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 1));
  scroll->setNormalizedPosition({0, 0});
  EXPECT_NEAR(y(), 600, 1e-3);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-6);
  scroll->setNormalizedPosition({0, 0.5f});
  EXPECT_NEAR(y(), 300, 1e-3);
  t.frame();
  ASSERT_EQ(reported.size(), 1u) << "one report for the frame in which it moved";
  EXPECT_NEAR(reported[0].y, 0.5f, 1e-6);
  t.frames(5);
  EXPECT_EQ(reported.size(), 1u) << "nothing moved since";
}

TEST_F(Scrolling, ContentPutInPlaceBySetUpStaysThere) {
  // A back step puts the scrolled content where the user left it during the stage's set-up.
  content->rect().anchoredPosition = {0, 420};
  t.frames(30);
  EXPECT_EQ(y(), 420);
}

TEST_F(Scrolling, TheWheelOverTheViewScrollsByItsStepAndStopsAtTheEnds) {
  // A horizontal view inside the content leaves the wheel to the vertical one around it.
  DisplayObject& strip = box(*content, "strip", {0, 0}, {400, 1000});
  strip.add<engine::Image>();
  box(strip, "strip content", {0, 0}, {2000, 100});
  auto& sideways = strip.add<ScrollRect>();
  sideways.content = strip.child(0).ref();
  sideways.vertical = false;
  t.raw.hasMouse = true;
  const struct {
    Vector2 pointer;
    float notches;  // up positive
    float y;
  } steps[] = {
      {{200, 200}, -1, 150},  // one notch down: 150 units further down the content
      {{200, 200}, 2, 0},     // back up, and no further than the top
      {{600, 200}, -1, 0},    // beside the view: nothing
      {{200, 200}, -10, 600}, // down to the end and no further
  };
  for (const auto& s : steps) {
    t.raw.mousePosition = s.pointer;
    t.raw.wheel = s.notches;
    t.frame();
    t.raw.wheel = 0;
    t.frames(10);
    EXPECT_NEAR(y(), s.y, 1e-3) << s.notches << " notches at x " << s.pointer.x;
  }
  EXPECT_EQ(sideways.content->rect().anchoredPosition.x, 0);
}
