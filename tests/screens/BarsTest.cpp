#include <gtest/gtest.h>

#include "ScreensApp.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/ui/HitTest.h"

using screenstest::ScreensApp;

// The bars' look is stage data (the screen template): only the slots that show an icon take room
// and taps, and they sit in the middle of the footer.
TEST(Bars, AFooterWithOneButtonShowsItInTheMiddleAndItsUnusedSlotsTakeNoTaps) {
  ScreensApp app("list", "list-one-button");
  const engine::Rect footer = app.at("footer").worldRect(), used = app.at("footer/0").worldRect();
  EXPECT_NEAR(used.center().x, footer.center().x, 0.5f);
  EXPECT_GE(used.size().x, 140.0f) << "still a comfortable touch target";
  for (int slot = 1; slot < 5; ++slot) {
    const std::string target = "footer/" + std::to_string(slot);
    EXPECT_TRUE(app.active(target)) << "slots without a document button keep their stage state";
    EXPECT_EQ(app.at(target).worldRect().size().x, 0.0f) << target;
  }
  // Where the fifth slot sat before, at the right end of the bar, only the bar itself is hit.
  EXPECT_EQ(engine::pointerTargetAt(app.world(), {footer.max.x - 120, footer.center().y}), &app.at("footer"));
  app.run("tap footer/4\ntap footer/1");
  EXPECT_EQ(LoadData::action, "list") << "an unused slot does nothing";
  EXPECT_TRUE(app.log().empty() || app.log().back() != "None!");
  app.run("tap footer/0");
  EXPECT_EQ(app.log().back(), "None!") << "the used slot works";
  EXPECT_EQ(LoadData::data, "one");
}

// Each pressed control does nothing ("none"), so the screen stays to be looked at after the release.
TEST(PressFeedback, TilesListEntriesAndBarButtonsLookPressedUntilReleased) {
  const struct {
    const char* action;
    const char* data;
    const char* pressed;
    const char* shows;  // the image that changes
  } cases[] = {
      {"main", "main", "Tile#2", "Tile#2/1"},                 // its picture darkens
      {"list", "list-tilde", "listItem#0", "listItem#0"},     // the see-through entry fills
      {"list", "list-one-button", "footer/0", "footer/0/0"},  // the icon darkens
  };
  for (const auto& c : cases) {
    ScreensApp app(c.action, c.data);
    const engine::Color before = app.colour(c.shows);
    app.run(std::string("press ") + c.pressed);
    EXPECT_NE(app.colour(c.shows), before) << c.pressed;
    app.run("release");
    EXPECT_EQ(app.colour(c.shows), before) << c.pressed;
    EXPECT_EQ(app.log().back(), "None!") << c.pressed << ": and it clicked";
  }
}
