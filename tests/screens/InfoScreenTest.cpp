/*
 * Checks the information page: a slider with a cell per picture, a row of dots that follows it,
 * and the object that hosts the narration's sound. The slider's actualIndex may run past either
 * end, and the dots and the gallery use its wrapped value. Control passes to the gallery and back
 * through the static LoadData, where imageIndex names the picture and backFromGallery says that
 * the slider should start there. The DotsCheckScript writes "SLIDE" to the log when the page
 * changes, which the tests count to see that it does not repaint without need.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensApp.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/PagingScrollView.h"
#include "screens/Dots.h"

using screenstest::kBlack;
using screenstest::kWhite;
using screenstest::ScreensApp;

namespace {

// The name holds a space, so it stands in quotes inside the path.
engine::PagingScrollView& view(ScreensApp& app) { return app.at("\"Image Slider\"").get<engine::PagingScrollView>(); }

// The index of the one black dot, or -1 when none or several are black.
int blackDot(ScreensApp& app) {
  engine::DisplayObject& dots = app.at("Dots");
  // -1 stands for none so far and -2 for several. Once at -2 it stays there, because only -1
  // accepts a number, and both come out as -1.
  int found = -1;
  for (std::size_t k = 0; k < dots.childCount(); ++k) {
    const engine::Color c = app.colour("Dots/" + std::to_string(k));
    if (c == kBlack) found = found == -1 ? static_cast<int>(k) : -2;
    else EXPECT_EQ(c, kWhite) << "dot " << k;
  }
  return found < 0 ? -1 : found;
}

// Counts the page changes logged since the app started, so tests compare totals and not
// differences.
long slides(const ScreensApp& app) {
  const auto log = app.log();
  return std::count(log.begin(), log.end(), "SLIDE");
}

}  // namespace

TEST(InfoScreen, BuildsOneCellAndOneDotPerPictureInDocumentOrder) {
  ScreensApp app("info", "info-five");
  engine::DisplayObject& cells = app.at("\"Image Slider\"/0/0");
  ASSERT_EQ(cells.childCount(), 5u);
  ASSERT_EQ(app.at("Dots").childCount(), 5u);
  const char* icons[] = {"icons/Back", "icons/Gallery", "icons/Home", "icons/Info", "icons/Language"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(cells.child(i).name(), "Slider Element");
    EXPECT_EQ(app.picture("\"Image Slider\"/0/0/" + std::to_string(i)), icons[i]);
    EXPECT_EQ(app.at("Dots").child(i).name(), "Dot Image");
  }
  EXPECT_EQ(view(app).LayoutElementCount(), 5);
  EXPECT_EQ(view(app).actualIndex(), 0);
  EXPECT_EQ(blackDot(app), 0);
  // The square-bracket tags are not interpreted in the title and appear as plain characters.
  EXPECT_EQ(app.text("ContentTitle"), "[b]Five[/b] pictures") << "the title is shown as stored";
  EXPECT_EQ(app.text("ContentText"), "Some <b>bold</b> and <i>italic</i> words.");
  EXPECT_NE(app.world().find("Sound"), nullptr);
}

// The dot is the index modulo 5, brought into 0 to 4. In C++ -6 % 5 is -1, which names no dot, so
// a negative remainder needs 5 added, giving 4; 7 gives 2 and 10 gives 0.
TEST(InfoScreen, TheDotOfTheCurrentCellIsBlackWhereverTheSliderCounts) {
  const struct {
    int actual;
    int dot;
  } cases[] = {{-1, 4}, {7, 2}, {3, 3}, {-6, 4}, {10, 0}};
  for (const auto& c : cases) {
    ScreensApp app("info", "info-five");
    view(app).pageTo(c.actual);  // wraps around: the count goes on past either end
    ASSERT_EQ(view(app).actualIndex(), c.actual);
    EXPECT_EQ(blackDot(app), c.dot) << "actualIndex " << c.actual;
  }
}

TEST(InfoScreen, PagingThroughTheSliderMovesTheDotAndAnUnchangedPageWritesNothing) {
  ScreensApp app("info", "info-five");
  EXPECT_EQ(slides(app), 0);
  auto& dots = app.at("Dots").get<DotsCheckScript>();
  // A call without a page change must neither log nor move the dot; the same is tried again after
  // the drag, when the total has to stay at 1.
  dots.Slide();
  EXPECT_EQ(slides(app), 0) << "nothing changed";
  app.run("drag \"Image Slider\" -400 0\nwait 0.5");
  EXPECT_EQ(view(app).actualIndex(), 1);
  EXPECT_EQ(blackDot(app), 1);
  EXPECT_EQ(slides(app), 1);
  dots.Slide();
  EXPECT_EQ(slides(app), 1);
}

// The trip goes from cell 0 to the gallery, one picture back to index 4, and back to the page,
// which reads the index and lowers backFromGallery. If the flag stayed up, the later visit through
// the tile would start at 4 again instead of 0.
TEST(InfoScreen, BackFromTheGalleryStartsTheSliderAtThePictureShownThereOnlyOnce) {
  ScreensApp app("info", "info-five");
  app.run("tap \"Slider Element\"#0");
  ASSERT_EQ(app.world().activeStage(), "gallery");
  app.run("tap footer/0");  // previous from the first: the last picture
  ASSERT_EQ(LoadData::imageIndex, 4);
  app.run("back");
  ASSERT_EQ(app.world().activeStage(), "info");
  EXPECT_EQ(view(app).actualIndex(), 4);
  EXPECT_EQ(blackDot(app), 4);
  EXPECT_FALSE(LoadData::backFromGallery);
  // The slider shows the last cell: its content has moved four cells to the left.
  EXPECT_NEAR(app.at("\"Image Slider\"/0/0/4").worldRect().min.x, app.at("\"Image Slider\"/0").worldRect().min.x, 0.5f);
  app.run("tap header/1\ntap Tile#0");
  EXPECT_EQ(view(app).actualIndex(), 0) << "a later visit without the gallery starts at the first picture";
  EXPECT_EQ(blackDot(app), 0);
}

// The slider counts to 7 but the gallery needs a place in its list of five, so it gets 7 - 5 = 2
// and shows "3/5".
TEST(InfoScreen, ATappedPictureOpensTheGalleryAtTheCellTheSliderShows) {
  ScreensApp app("info", "info-five");
  view(app).pageTo(7);
  app.run("wait 0.5\ntap \"Slider Element\"#2");
  EXPECT_EQ(app.world().activeStage(), "gallery");
  EXPECT_EQ(LoadData::imageIndex, 2);
  EXPECT_EQ(app.text("CountText"), "3/5");
}

TEST(InfoScreen, AnExistingSoundHostIsKept) {
  ScreensApp app("info", "info-five");
  engine::DisplayObject& kept = app.world().createRoot("Sound");
  // Being persistent, this one outlives the change of scene, while the one made by the build goes
  // with its stage. The page built next must find it and make no other, so one is left of the two.
  app.world().markPersistent(kept);
  std::size_t before = 0;
  for (auto* o : app.world().everything()) before += o->name() == "Sound";
  ASSERT_EQ(before, 2u) << "the one the build made and the persistent one";
  LoadData::ChangeScene("info", "info-five");
  app.run("frames 2");
  std::size_t after = 0;
  for (auto* o : app.world().everything()) after += o->name() == "Sound";
  EXPECT_EQ(after, 1u);
}

// The page makes the narration's host before any narration; a tap on one of its narration
// buttons puts the player on that host and makes no second "Sound", whether a player is there
// already (a second button) or has gone at the end of its sound (the host stays).
TEST(InfoScreen, ItsNarrationButtonsLeaveOneSoundRoot) {
  ScreensApp app("info", "info-narrations");
  // Counts the objects named "Sound" in a fresh dump of the world. Each search starts one
  // character past the last match, or it would find the same one for ever.
  auto soundRoots = [&] {
    app.run("dump");
    const std::string dump = app.answers().back();
    std::size_t n = 0;
    for (std::size_t at = dump.find("\"name\": \"Sound\""); at != std::string::npos; at = dump.find("\"name\": \"Sound\"", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(soundRoots(), 1u) << "the host the page made";
  const struct {
    const char* commands;
    const char* what;
  } steps[] = {{"tap footer/0\nframes 2", "the first narration"},
               {"tap footer/1\nframes 2", "a second one, while the first plays"},
               {"wait 3", "the second played to its end: its player is gone, the host stays"},
               {"tap footer/0\nframes 2", "the first again, on the host left"}};
  for (const auto& step : steps) {
    app.run(step.commands);
    EXPECT_EQ(soundRoots(), 1u) << step.what;
    const engine::DisplayObject& sound = app.at("Sound");
    // The host must stay persistent through every step, also after its player has gone, so that
    // the next narration can reuse it.
    EXPECT_TRUE(app.world().isPersistent(sound)) << step.what;
  }
  EXPECT_NE(app.at("Sound").tryGet<engine::AudioSource>(), nullptr) << "the narration plays on the one host";
  EXPECT_TRUE(app.at("Sound").get<engine::AudioSource>().isPlaying());
}

// The state is set as the gallery would leave it, with index 3 for a page that has no cells. The
// slider takes over the 3 as it is, and Slide has to stop before it takes that index modulo a
// count of 0, so it logs no change.
TEST(InfoScreen, ASliderWithoutPicturesHasNoDotsAndNeverDividesByZero) {
  // The gallery showed a picture this page lacks.
  ScreensApp app("info", "info-none", std::nullopt, [] {
    LoadData::backFromGallery = true;
    LoadData::imageIndex = 3;
  });
  EXPECT_EQ(app.at("Dots").childCount(), 0u);
  EXPECT_EQ(view(app).actualIndex(), 3);
  app.at("Dots").get<DotsCheckScript>().Slide();
  app.run("frames 2");
  EXPECT_EQ(slides(app), 0);
  for (const auto& line : app.log()) EXPECT_EQ(line.find("Failure"), std::string::npos) << line;
}
