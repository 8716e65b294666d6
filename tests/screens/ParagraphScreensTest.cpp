/*
 * Checks how the two info pages show their paragraph blocks, slider and dots, and what a tap on a
 * picture hands to the gallery. Each test starts a fresh ScreensApp on a fixture document, drives
 * it with commands where needed, and reads the object tree by target path. The static LoadData
 * fields carry the caller, the action and the picture index across a change of stage, so the tests
 * read them after a tap or set them before the start.
 */
#include <gtest/gtest.h>

#include "ScreensApp.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/PagingScrollView.h"
#include "screens/InfoFinalScreen.h"

using screenstest::kBlack;
using screenstest::kWhite;
using screenstest::ScreensApp;

namespace {

// Which of a paragraph block's four children show, and what the shown labels say ("" for a
// hidden label or the picture).
struct Block {
  // The order is that of the block's children: text is child 0, picture 1, caption 2 and text1 3.
  bool text, picture, caption, text1;
  const char* textShown;
  const char* captionShown;
  const char* text1Shown;
};

// Compares the visibility of all four children, but reads a label only where the table expects it
// shown, so the "" of a hidden label is not compared. The trace puts the block's path into each
// failure, since the callers run this in a loop.
void expectBlock(ScreensApp& app, std::size_t index, const Block& b) {
  const std::string block = "Paragraphs/" + std::to_string(index);
  SCOPED_TRACE(block);
  EXPECT_EQ(app.active(block + "/0"), b.text);
  EXPECT_EQ(app.active(block + "/1"), b.picture);
  EXPECT_EQ(app.active(block + "/2"), b.caption);
  EXPECT_EQ(app.active(block + "/3"), b.text1);
  if (b.text) {
    EXPECT_EQ(app.text(block + "/0"), b.textShown);
  }
  if (b.caption) {
    EXPECT_EQ(app.text(block + "/2"), b.captionShown);
  }
  if (b.text1) {
    EXPECT_EQ(app.text(block + "/3"), b.text1Shown);
  }
}

}  // namespace

TEST(InfoFinalScreen, ParagraphChildrenShowOnlyWhatTheParagraphHas) {
  ScreensApp app("infoFinal", "infofinal");
  // An assertion, because at() throws for a block that does not exist; with fewer than five the
  // test ends here with a clear count.
  ASSERT_EQ(app.at("Paragraphs").childCount(), 5u);
  const Block blocks[] = {
      {false, true, true, true, "", "Fifth", "after"},
      {true, false, false, false, "<b>Only text</b>", "", ""},
      {false, false, false, true, "", "", "<i>Only the second text</i>"},
      {true, true, false, false, "With a picture", "", ""},  // no description: no caption
      {true, false, false, false, "Picture without icon", "", ""},
  };
  for (std::size_t i = 0; i < std::size(blocks); ++i) expectBlock(app, i, blocks[i]);
  EXPECT_EQ(app.picture("Paragraphs/3/1"), "icons/Map");
  EXPECT_NE(app.at("Paragraphs/3/1").tryGet<engine::Button>(), nullptr) << "the picture can be tapped";
  EXPECT_NE(app.world().find("Sound"), nullptr);
}

TEST(InfoFinalScreen, TheSliderHandsOverTheDotOfItsPictureAsCaller) {
  ScreensApp app("infoFinal", "infofinal");
  ASSERT_EQ(app.at("\"Image Slider\"/0/0").childCount(), 3u);
  ASSERT_EQ(app.at("Dots").childCount(), 3u);
  // The stage has to stay for the next check: it compares addresses, so the dot must still be the
  // object that was handed over.
  app.run("tap \"Slider Element\"#0");  // "none": the stage stays
  EXPECT_EQ(LoadData::lastCaller.get(), &app.at("Dots/0"));
  EXPECT_EQ(LoadData::action, "none");
}

TEST(InfoFinalScreen, ASliderPictureOpensTheGalleryAtTheCurrentCell) {
  ScreensApp app("infoFinal", "infofinal");
  // Page -2 lies before the start and wraps round the three cells: -2 + 3 = 1. So the second dot
  // is black, and the tap further down has to give the gallery index 1.
  app.at("\"Image Slider\"").get<engine::PagingScrollView>().pageTo(-2);
  EXPECT_EQ(app.colour("Dots/1"), kBlack);
  app.run("wait 0.5\ntap \"Slider Element\"#1");
  EXPECT_EQ(app.world().activeStage(), "gallery");
  EXPECT_EQ(LoadData::imageIndex, 1);
}

TEST(InfoFinalScreen, AParagraphPictureOpensTheGalleryAtItsOwnIndex) {
  ScreensApp app("infoFinal", "infofinal");
  // The picture of block 0 carries index 4, behind the slider's own 0 to 2. The gallery counts
  // from one, hence "5/5" for index 4.
  app.run("tap Paragraphs/0/1");
  ASSERT_EQ(app.world().activeStage(), "gallery");
  EXPECT_EQ(LoadData::imageIndex, 4);
  EXPECT_EQ(app.text("CountText"), "5/5");
  app.run("back");
  // The index comes back as the gallery left it, 4, although the slider has three cells;
  // actualIndex is not reduced to their number.
  EXPECT_EQ(app.at("\"Image Slider\"").get<engine::PagingScrollView>().actualIndex(), 4)
      << "back from the gallery the slider starts at the picture shown there";
}

TEST(InfoFinalScreen, WithoutSliderPicturesTheSliderIsHiddenAndTheGalleryFlagKept) {
  // The lambda has to set these fields, since the constructor resets the process state first and
  // would wipe values set before it. The index 2 is a marker that the page must leave alone.
  ScreensApp app("infoFinal", "infofinal-bare", std::nullopt, [] {
    LoadData::backFromGallery = true;
    LoadData::imageIndex = 2;
  });
  EXPECT_FALSE(app.active("\"Image Slider\""));
  EXPECT_EQ(app.at("Dots").childCount(), 0u);
  EXPECT_TRUE(LoadData::backFromGallery) << "only a page with slider pictures uses it up";
  ASSERT_EQ(app.at("Paragraphs").childCount(), 1u);
  app.run("tap Paragraphs/0/1");  // no index: the gallery opens where the index stands
  EXPECT_EQ(app.world().activeStage(), "gallery");
  EXPECT_EQ(LoadData::imageIndex, 2);
}

TEST(InfoFinalScreen, UpdateDotsColoursLikeTheDotsComponent) {
  ScreensApp app("infoFinal", "infofinal");
  // Called directly, without paging: index 2 of three dots blackens the last and leaves the others
  // white.
  screens::InfoFinalScene::UpdateDots(app.at("Dots"), 2);
  EXPECT_EQ(app.colour("Dots/0"), kWhite);
  EXPECT_EQ(app.colour("Dots/1"), kWhite);
  EXPECT_EQ(app.colour("Dots/2"), kBlack);
}

TEST(InfoAltScreen, ParagraphsShowTextsAsStoredAndStillPictures) {
  ScreensApp app("infoAlt", "infoalt");
  ASSERT_EQ(app.at("Paragraphs").childCount(), 4u);
  // The second text is never shown here: child 3 stays as the template has it.
  const Block blocks[] = {
      {true, false, false, true, "[b]As written[/b]", "", ""},
      {false, true, true, true, "", "A map", ""},
      {true, false, false, true, "No icon", "", ""},
      {false, true, false, true, "", "", ""},
  };
  // A shown text1 with "" means that child 3 is active but its label is empty; expectBlock does
  // compare it, as the flag is true.
  for (std::size_t i = 0; i < std::size(blocks); ++i) expectBlock(app, i, blocks[i]);
  EXPECT_EQ(app.picture("Paragraphs/1/1"), "icons/Map");
  EXPECT_EQ(app.at("Paragraphs/1/1").tryGet<engine::Button>(), nullptr) << "no listener on this page";
  EXPECT_EQ(app.world().find("Sound"), nullptr);
}
