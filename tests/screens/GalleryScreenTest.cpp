/*
 * Drives the gallery through taps, drags and pinches and checks the picture, counter, caption,
 * zoom and position that result. The index of the picture lives in the static
 * LoadData::imageIndex, which the helper sets for the app it starts and which the buttons and
 * swipes then change. GalleryScene does the zooming and paging, while Swipe judges a press and its
 * release. The two share the static flag dontSwipe, which keeps a release after a zoom-out from
 * turning the page, so some tests set up or read this state directly between commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ScreensApp.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "screens/GalleryScene.h"
#include "screens/Swipe.h"

using screenstest::ScreensApp;
using screens::GalleryScene;

namespace {

// The index is static and would otherwise carry over from an earlier app, so it is set for every
// gallery started here, to the first picture unless told otherwise. The callback holds its own
// copy of the number.
ScreensApp gallery(const char* document, int imageIndex = 0) {
  return ScreensApp("gallery", document, std::nullopt, [imageIndex] { LoadData::imageIndex = imageIndex; });
}

// The scene is reached through the Swipe component, which keeps a pointer to it.
GalleryScene& scene(ScreensApp& app) { return *app.at("Swipe").get<Swipe>().scene; }

float scaleOf(ScreensApp& app) { return app.at("TheImage").localScale().x; }

// Compares x and y only, within a hundredth; depth is not looked at.
void expectAt(ScreensApp& app, engine::Vector3 where) {
  const engine::Vector3 p = app.at("TheImage").position();
  EXPECT_NEAR(p.x, where.x, 0.01f);
  EXPECT_NEAR(p.y, where.y, 0.01f);
}

// Footer slots as the gallery documents give them: ListArrow, Minus, Plus, ListArrow.
constexpr const char* kPrevious = "tap footer/0";
// These slot numbers hold only for footers laid out in that order. In a document without Plus the
// same tap reaches another button.
constexpr const char* kZoomOut = "tap footer/1";
constexpr const char* kZoomIn = "tap footer/2";
constexpr const char* kNext = "tap footer/3";

}  // namespace

// The index counts from 0 and the counter from 1, so index 3 shows as "4/12" with the fourth
// caption.
TEST(GalleryScreen, OpensAtThePictureOfTheNavigationStateWithCounterAndCaption) {
  ScreensApp app = gallery("gallery-twelve", 3);
  EXPECT_EQ(app.picture("TheImage"), "icons/Info");
  EXPECT_EQ(app.text("CountText"), "4/12");
  EXPECT_EQ(app.text("Title"), "Picture 4");
  EXPECT_EQ(app.text("header/2"), "gallery-twelve") << "the header keeps its own title";
  EXPECT_EQ(scaleOf(app), 1.0f);
  EXPECT_TRUE(LoadData::backFromGallery);
  EXPECT_TRUE(app.world().input().multiTouchEnabled);
  EXPECT_TRUE(app.active("header/0")) << "two header slots beside the title and the counter";
  EXPECT_TRUE(app.active("header/1"));
}

TEST(GalleryScreen, NextAndPreviousWrapAround) {
  {
    ScreensApp app = gallery("gallery-twelve", 11);
    app.run(kNext);
    EXPECT_EQ(LoadData::imageIndex, 0);
    EXPECT_EQ(app.text("CountText"), "1/12");
    EXPECT_EQ(app.picture("TheImage"), "icons/Back");
  }
  ScreensApp app = gallery("gallery-twelve", 0);
  app.run(kPrevious);
  EXPECT_EQ(LoadData::imageIndex, 11);
  EXPECT_EQ(app.text("CountText"), "12/12");
  EXPECT_EQ(app.text("Title"), "Picture 12");
}

// Half a turn about z is a quaternion whose z part is sin(90 degrees) = 1, which is how the first
// arrow differs from the last with the same picture. One listener per button shows that the
// gallery's action took the place of the document's and was not added to it.
TEST(GalleryScreen, TheFooterButtonsAreKnownByTheirPicturesAndTheFlippedArrow) {
  ScreensApp app = gallery("gallery-five");
  EXPECT_NEAR(app.at("footer/0/0").rotation().z, 1.0f, 1e-6f) << "the first arrow is turned half a turn";
  EXPECT_NEAR(app.at("footer/3/0").rotation().z, 0.0f, 1e-6f);
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_EQ(app.at("footer/" + std::to_string(slot)).get<engine::Button>().onClick.listenerCount(), 1u)
        << "the document's action is replaced";
  app.run(std::string(kNext) + "\n" + kNext + "\n" + kPrevious);
  // Two steps on and one back from 0 end at 1.
  EXPECT_EQ(LoadData::imageIndex, 1);
  for (const auto& line : app.log()) EXPECT_NE(line, "None!") << "the documents' \"none\" actions were dropped";
}

// A swipe must be longer than 60 pixels and mostly horizontal. For -61, 20 the length is about
// 64.2 and the vertical part 20 / 64.2 = 0.31, which passes; at 45 degrees it is 0.71, which does
// not.
TEST(GalleryScreen, SwipesChangeThePictureOnlyWhenLongAndLevelEnough) {
  const struct {
    const char* drag;
    int index;  // from picture 2 of 5
  } cases[] = {
      {"drag TheImage -61 20", 3},   // left, vertical part about 0.31: next
      {"drag TheImage -60 0", 2},    // exactly 60: nothing
      {"drag TheImage -100 100", 2}, // 45 degrees: nothing
      {"drag TheImage 61 -20", 1},   // right: previous
      {"drag TheImage 300 0", 1},
  };
  for (const auto& c : cases) {
    // A new gallery for each case, so every drag starts from index 2.
    ScreensApp app = gallery("gallery-five", 2);
    app.run(c.drag);
    EXPECT_EQ(LoadData::imageIndex, c.index) << c.drag;
    EXPECT_EQ(app.text("CountText"), std::to_string(c.index + 1) + "/5") << c.drag;
  }
}

TEST(GalleryScreen, ZoomInStopsAtTheDocumentsLimitAndZoomOutAtOne) {
  ScreensApp app = gallery("gallery-five");
  for (int i = 0; i < 21; ++i) app.run(kZoomIn);
  EXPECT_NEAR(scaleOf(app), std::pow(1.1f, 21.0f), 0.01f);
  EXPECT_LT(scaleOf(app), 8.0f);
  app.run(kZoomIn);
  EXPECT_EQ(scaleOf(app), 8.0f);
  EXPECT_EQ(app.at("TheImage").localScale(), engine::Vector3(8, 8, 8));

  ScreensApp limited = gallery("gallery-max4");
  // With the limit 4 the 15th tap already goes past it, since 1.1^15 is about 4.18; the remaining
  // taps must change nothing.
  for (int i = 0; i < 20; ++i) limited.run(kZoomIn);
  EXPECT_EQ(scaleOf(limited), 4.0f);
  // The fingers part by 1200 pixels, which at a hundredth per pixel asks for 12 more, so the pinch
  // ends at its own limit of 8 and not at the document's 4.
  limited.run("pinch TheImage 200 1400");
  EXPECT_EQ(scaleOf(limited), 8.0f) << "the pinch keeps its own limits";
}

// An endless limit let the scale grow for ever, one below 0 shrank the picture to nothing.
TEST(GalleryScreen, LimitsThatAreNoFinitePositiveNumbersAreRefusedAndTheDefaultsHold) {
  ScreensApp app = gallery("gallery-endless");
  // Far more taps than needed: without a limit 1.1^400 would be above 10^16. On the way back about
  // 20 steps of 0.9 lead from 8 to 1.
  for (int i = 0; i < 400; ++i) app.run(kZoomIn);
  EXPECT_EQ(scaleOf(app), 8.0f);
  for (int i = 0; i < 400; ++i) app.run(kZoomOut);
  EXPECT_EQ(scaleOf(app), 1.0f);
  const auto log = app.log();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "maxZoom of data/en/gallery-endless: inf is not a zoom limit: it must be a finite number above 0; "
                      "8 is used"),
            log.end());
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "minZoom of data/en/gallery-endless: -1 is not a zoom limit: it must be a finite number above 0; "
                      "1 is used"),
            log.end());
}

// Even with nothing left to zoom out of, ZoomOut puts a displaced picture back home and raises the
// flag.
TEST(GalleryScreen, ZoomOutAtScaleOneKeepsThePictureAndSetsDontSwipe) {
  ScreensApp app = gallery("gallery-five");
  const engine::Vector3 home = GalleryScene::originalPosition;
  app.at("TheImage").setPosition(home + engine::Vector3(40, 30, 0));
  // Called directly and not by a tap, so the flag can be read before the swipe's next tick clears
  // it.
  scene(app).ZoomOut();
  EXPECT_EQ(scaleOf(app), 1.0f);
  expectAt(app, home);
  EXPECT_TRUE(GalleryScene::dontSwipe);
  app.run("frames 1");
  EXPECT_FALSE(GalleryScene::dontSwipe) << "the swipe clears it in its next tick at scale 1";
  // From 1.1 one step down gives 0.99, lifted to exactly 1.
  app.run(kZoomIn);
  app.run(kZoomOut);
  EXPECT_EQ(scaleOf(app), 1.0f);
}

// Moving the recorded press 200 pixels to the right makes the release look like a swipe to the
// left, which turns to index 3. With a zoom-out in between, the flag must swallow that same
// release and the index stays 2.
TEST(GalleryScreen, AReleaseAfterAZoomOutIsNotTakenForASwipe) {
  for (bool zoomedOut : {false, true}) {
    ScreensApp app = gallery("gallery-five", 2);
    app.run("press TheImage");
    app.at("Swipe").get<Swipe>().firstPressPos.x += 200;  // as if pressed 200 pixels further right
    if (zoomedOut) scene(app).ZoomOut();                   // a zoom-out click before the release
    app.run("release");
    EXPECT_EQ(LoadData::imageIndex, zoomedOut ? 2 : 3) << zoomedOut;
    EXPECT_FALSE(GalleryScene::dontSwipe);
  }
}

TEST(GalleryScreen, AZoomedPictureIsDraggedNotSwipedAndGoesBackOnTheNextPicture) {
  ScreensApp app = gallery("gallery-five", 2);
  const engine::Vector3 home = GalleryScene::originalPosition;
  // A vertical drag is no swipe either, so it shows only whether the picture moves.
  app.run("drag TheImage 0 200");
  expectAt(app, home);  // no movement at scale 1
  app.run(kZoomIn);
  app.run("drag TheImage -300 40");
  EXPECT_EQ(LoadData::imageIndex, 2) << "no swipe while zoomed in";
  // The picture follows the pointer from where the drag began, a step past the press.
  const engine::Vector3 moved = app.at("TheImage").position() - home;
  // The first step of the drag is not followed, so the picture moves somewhat less than the
  // pointer's 300 and 40 pixels; the half pixel above allows for rounding.
  EXPECT_LT(moved.x, -250.0f);
  EXPECT_GE(moved.x, -300.5f);
  EXPECT_GT(moved.y, 30.0f);
  EXPECT_LE(moved.y, 40.5f);
  app.run(kNext);  // pressed while zoomed in: one picture on, and not straight back as a swipe
  expectAt(app, home);
  EXPECT_EQ(scaleOf(app), 1.0f);
  EXPECT_EQ(LoadData::imageIndex, 3);
}

// From 200 to 400 pixels adds 2 and gives 3. From 400 to 100 takes 3 away again, which would leave
// 0 and is raised to 1.
TEST(GalleryScreen, APinchZoomsFromTheFingersDistance) {
  ScreensApp app = gallery("gallery-five", 1);
  app.run("pinch TheImage 200 400");
  EXPECT_NEAR(scaleOf(app), 1.0f + 200 * 0.01f, 1e-3f) << "the stage's speed: a hundredth per pixel";
  EXPECT_EQ(LoadData::imageIndex, 1) << "no swipe at the end of a pinch";
  app.run("pinch TheImage 400 100");
  EXPECT_EQ(scaleOf(app), 1.0f);
}

// An empty list must not be divided by or indexed, and the index stays 0. An index outside the
// list shows no picture and "0/5" and is not corrected on opening; the first step then goes to an
// end of the list, next to 0 and previous to 4, whatever the index was. Wrapping 7 + 1 around 5
// would give 3 instead.
TEST(GalleryScreen, WithoutPicturesOrPastTheListNoPictureShowsAndNothingFails) {
  {
    ScreensApp app = gallery("gallery-empty", 0);
    EXPECT_EQ(app.picture("TheImage"), "");
    EXPECT_EQ(app.text("CountText"), "0/0");
    EXPECT_EQ(app.text("Title"), "");
    app.run(std::string(kNext) + "\n" + kPrevious + "\ndrag TheImage -200 0");
    EXPECT_EQ(LoadData::imageIndex, 0);
    EXPECT_EQ(app.text("CountText"), "0/0");
    for (const auto& line : app.log()) EXPECT_EQ(line.find("Failure"), std::string::npos) << line;
  }
  const struct {
    int index;
    const char* command;
    int after;
  } cases[] = {{7, kNext, 0}, {7, kPrevious, 4}, {-3, kNext, 0}, {-3, kPrevious, 4}};
  for (const auto& c : cases) {
    ScreensApp app = gallery("gallery-five", c.index);
    EXPECT_EQ(app.picture("TheImage"), "") << c.index;
    EXPECT_EQ(app.text("CountText"), "0/5");
    EXPECT_EQ(app.text("Title"), "");
    EXPECT_EQ(LoadData::imageIndex, c.index) << "the index is left as it is";
    app.run(c.command);
    EXPECT_EQ(LoadData::imageIndex, c.after) << c.index << " " << c.command;
    EXPECT_EQ(app.text("CountText"), std::to_string(c.after + 1) + "/5");
  }
}

TEST(GalleryScreen, APressWhileZoomedInIsNotRecordedAndTheReleaseIsMeasuredFromTheOneBefore) {
  ScreensApp app = gallery("gallery-five", 2);
  Swipe& swipe = app.at("Swipe").get<Swipe>();
  const engine::Vector2 centre = app.at("TheImage").worldRect().center();
  swipe.firstPressPos = centre + engine::Vector2(200, 0);  // the last press made at scale 1
  app.at("TheImage").setLocalScale({1.5f, 1.5f, 1.5f});
  GalleryScene::dontSwipe = true;
  app.run("press TheImage");
  EXPECT_EQ(swipe.firstPressPos, centre + engine::Vector2(200, 0));
  EXPECT_TRUE(GalleryScene::dontSwipe) << "a zoomed picture leaves the flag alone";
  // The flag is lowered by hand before the scale returns to 1, so the release counts. It comes at
  // the picture's centre, 200 pixels left of the press recorded above; had the zoomed press been
  // recorded, the distance would be 0 and the index would stay 2.
  GalleryScene::dontSwipe = false;
  app.at("TheImage").setLocalScale({1, 1, 1});
  app.run("release");
  EXPECT_EQ(LoadData::imageIndex, 3) << "200 pixels to the left of the recorded press: next";
}

// A missing button is logged and the remaining ones are still found by their pictures, so slot 3
// goes on to the next picture. Slot 2 is not taken over by the gallery, and its own action leads
// to the main stage.
TEST(GalleryScreen, AFooterWithoutAZoomInButtonLeavesTheOtherButtonsWorking) {
  ScreensApp app = gallery("gallery-noplus", 0);
  const auto log = app.log();
  EXPECT_NE(std::find(log.begin(), log.end(), "The gallery's footer has no zoom-in button"), log.end());
  EXPECT_EQ(app.picture("TheImage"), "icons/Back") << "the picture is shown all the same";
  app.run(kNext);
  EXPECT_EQ(LoadData::imageIndex, 1);
  app.run(kZoomIn);  // the slot keeps the document's own action
  EXPECT_EQ(app.world().activeStage(), "main");
}
