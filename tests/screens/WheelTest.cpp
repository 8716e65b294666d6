#include <gtest/gtest.h>

#include "ScreensApp.h"
#include "app/App.h"
#include "platform/core/World.h"

using screenstest::ScreensApp;

// The mouse wheel over a page scrolls the page's vertical scroll view, also over the picture
// slider, which pages sideways and leaves the wheel to the page around it.
TEST(Wheel, OverAListOrAnInfoPageScrollsItsContentByThreeLinesANotch) {
  const struct {
    const char* action;
    const char* data;
    const char* over;
  } cases[] = {{"list", "list-long", "listItem#1"}, {"info", "info-long", "\"Image Slider\""}};
  for (const auto& c : cases) {
    ScreensApp app(c.action, c.data);
    const float before = app.at("slider").rect().anchoredPosition.y;
    engine::RawInput wheel;
    wheel.hasMouse = true;
    wheel.mousePosition = app.at(c.over).worldRect().center();
    wheel.wheel = -1;  // one notch towards the user: further down the page
    app.world().frame(guide::App::kFrameSeconds, wheel);
    EXPECT_NEAR(app.at("slider").rect().anchoredPosition.y - before, 150, 0.01f) << c.data;
  }
}
