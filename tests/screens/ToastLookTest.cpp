/*
 * Checks the layout of the two kinds of toast, the exit hint and a Noty, by comparing world
 * rectangles after the layout has run. Both tests use the inside() helper, which asks for a margin
 * on all four sides.
 */
#include <gtest/gtest.h>

#include "ScreensApp.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Noty.h"

using screenstest::ScreensApp;

namespace {

// Whether inner lies inside outer with at least margin to spare on every side.
bool inside(const engine::Rect& inner, const engine::Rect& outer, float margin) {
  // With a margin of 32, an outer span from 0 to 200 allows an inner one from 32 to 168, both ends
  // included.
  return inner.min.x >= outer.min.x + margin && inner.min.y >= outer.min.y + margin &&
         inner.max.x <= outer.max.x - margin && inner.max.y <= outer.max.y - margin;
}

}  // namespace

TEST(ToastLook, TheExitHintIsOpaqueAndGrowsToHoldItsTextInsideItsMargins) {
  ScreensApp app;
  app.run("back");
  EXPECT_EQ(app.colour("Toast").a, 1.0f) << "nothing of the screen shows through";
  // The height with the short text is the measure for the growth checked below.
  const float oneLine = app.at("Toast").worldRect().size().y;
  EXPECT_TRUE(inside(app.at("Toast/0").worldRect(), app.at("Toast").worldRect(), 32));
  app.at("Toast/0").get<engine::Text>().setText(
      "Drücken Sie noch einmal Zurück, um den Donaudampfschifffahrtsgesellschaftskapitänsstadtführer zu "
      "schließen, und noch eine Zeile mehr, damit es lang wird.");
  // The new text changes the rectangles when a frame runs, so they are read again after it.
  app.run("frames 1");
  const engine::Rect toast = app.at("Toast").worldRect();
  EXPECT_GT(toast.size().y, oneLine * 2) << "several lines, each inside the panel";
  EXPECT_TRUE(inside(app.at("Toast/0").worldRect(), toast, 32));
  // World y points upwards, so the toast's lower edge has to be above the footer's upper edge.
  EXPECT_GT(toast.min.y, app.at("footer").worldRect().max.y) << "it grows upwards, clear of the footer";
}

TEST(ToastLook, EveryPartOfAToastLiesOnItsPanel) {
  ScreensApp app;
  Noty::Show(std::string("No Internet!"), 10, "ui/Info", 0, 0, 0);
  app.run("frames 2");
  engine::DisplayObject* noty = nullptr;
  // The toast is found by its component, not by a path; null remains if there is none, which the
  // assertion catches before the loop uses it.
  for (engine::DisplayObject* o : app.world().everything())
    if (o->tryGet<Noty>() != nullptr) noty = o;
  ASSERT_NE(noty, nullptr);
  for (std::size_t k = 0; k < noty->childCount(); ++k)
    EXPECT_TRUE(inside(noty->child(k).worldRect(), noty->worldRect(), 20)) << noty->child(k).name();
}
