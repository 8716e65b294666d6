/*
 * Builds the list stage from a named document through ScreensApp and checks what the document
 * turns into: captions, the top picture, the order of the entries and the action behind a tap.
 * Objects are found by paths, where listItem#1/0 is child 0 of the second listItem. Taps run as
 * script lines, and their effect is read from LoadData's static fields and the active stage. The
 * last test starts on the main stage, since it needs a way into the list and back.
 */
#include <gtest/gtest.h>

#include "ScreensApp.h"
#include "navigation/LoadData.h"

using screenstest::ScreensApp;

TEST(ListScreen, EveryTildeOfACaptionBecomesALineBreak) {
  ScreensApp app("list", "list-tilde");
  const struct {
    const char* entry;
    const char* caption;
  } cases[] = {
      {"listItem#0/0", "\nOne\n"},        // around one word: empty first and last lines
      {"listItem#1/0", "A\n\nB"},         // two in a row: an empty line between
      {"listItem#2/0", "[b]plain[/b]"},   // markup is not converted
      {"listItem#3/0", "no break"},
  };
  for (const auto& c : cases) EXPECT_EQ(app.text(c.entry), c.caption) << c.entry;
  EXPECT_EQ(app.picture("listItem#1/1"), "icons/Info");
}

TEST(ListScreen, TheTopPictureIsHiddenWithoutAPicturePath) {
  const struct {
    const char* document;
    bool shown;
  } cases[] = {{"list-tilde", false}, {"list-empty-image", false}, {"list-top", true}};
  for (const auto& c : cases) {
    ScreensApp app("list", c.document);
    EXPECT_EQ(app.active("topImage"), c.shown) << c.document;
    if (c.shown) {
    EXPECT_EQ(app.picture("topImage"), "icons/Map");
  }
  }
}

TEST(ListScreen, EntriesFollowTheDocumentOrderAndATapPerformsTheEntrysActionWithoutCaller) {
  ScreensApp app("list", "list-tilde");
  engine::DisplayObject& list = app.at("List");
  ASSERT_EQ(list.childCount(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(&list.child(i), &app.at("listItem#" + std::to_string(i)));
  // World y grows upwards, so the bottom edge of entry 0 must not lie below the top edge of entry
  // 1; the 0.01 lets touching edges pass despite rounding.
  EXPECT_GT(app.at("listItem#0").worldRect().min.y, app.at("listItem#1").worldRect().max.y - 0.01f) << "one below the other";
  EXPECT_GE(app.at("listItem#0").worldRect().size().y, 140.0f);
  app.run("tap listItem#1");
  EXPECT_EQ(LoadData::action, "none");
  EXPECT_EQ(LoadData::data, "second");
  EXPECT_EQ(LoadData::lastCaller.get(), nullptr);
  app.run("tap listItem#2");
  EXPECT_EQ(app.world().activeStage(), "info");
  EXPECT_EQ(LoadData::data, "info-five");
}

TEST(ListScreen, AnEntryWithoutTextStopsTheBuildAtThatEntry) {
  ScreensApp app("list", "list-empty-image");
  engine::DisplayObject& list = app.at("List");
  ASSERT_EQ(list.childCount(), 2u) << "the entry is placed, the later ones are not built";
  EXPECT_EQ(app.text("listItem#0/0"), "first");
  EXPECT_EQ(app.text("listItem#1/0"), "") << "its caption is never set";
  EXPECT_NE(app.log().back().find("has no \"text\""), std::string::npos) << app.log().back();
}

TEST(ListScreen, AnEmptyListGivesNoEntries) {
  ScreensApp app("list", "list-top");
  EXPECT_EQ(app.at("List").childCount(), 0u);
  EXPECT_EQ(LoadData::imageIndex, 0);
}

TEST(ListScreen, GoingBackToTheListRestoresItsScrollPosition) {
  ScreensApp app("main");
  app.run("tap Tile#6");
  app.at("slider").rect().anchoredPosition.y = 150;  // scrolled down a little
  app.run("frames 1\ntap listItem#4");
  // Proves that the list was really left. Without this stop the 150 could simply be the untouched
  // value from before the tap.
  ASSERT_EQ(app.world().activeStage(), "info");
  app.run("back");
  ASSERT_EQ(app.world().activeStage(), "list");
  EXPECT_NEAR(app.at("slider").rect().anchoredPosition.y, 150.0f, 0.01f);
}
