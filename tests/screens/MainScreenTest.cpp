/*
 * Builds the main stage, which ScreensApp opens when given no arguments, and checks its rows of
 * tiles, the actions behind them and the exit hint. The rows are the children of slider, and a
 * tile has its caption as child 0 and its picture as child 1. Taps and the back key are played as
 * script lines, after which the tests read the active stage, LoadData's static fields, the Undo
 * stack or the log.
 */
#include <gtest/gtest.h>

#include "ScreensApp.h"
#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"

using screenstest::ScreensApp;

TEST(MainScreen, TileGroupsAndTilesFollowTheDocumentOrder) {
  ScreensApp app;
  engine::DisplayObject& rows = app.at("slider");
  ASSERT_EQ(rows.childCount(), 4u) << "an empty group still gives a row";
  const std::vector<std::vector<std::string>> captions{{"A", "B", "[b]C[/b]"}, {}, {"D", "E", "F"}, {"G"}};
  for (std::size_t r = 0; r < captions.size(); ++r) {
    engine::DisplayObject& row = rows.child(r);
    EXPECT_EQ(row.name(), "TileGroup");
    ASSERT_EQ(row.childCount(), captions[r].size()) << "row " << r;
    for (std::size_t t = 0; t < captions[r].size(); ++t) {
      EXPECT_EQ(row.child(t).name(), "Tile");
      EXPECT_EQ(row.child(t).localScale(), engine::Vector3(1, 1, 1));
      EXPECT_EQ(app.text("slider/" + std::to_string(r) + "/" + std::to_string(t) + "/0"), captions[r][t])
          << "captions are shown as stored";
    }
  }
  EXPECT_EQ(app.picture("Tile#0/1"), "icons/Info");
  // Tile numbers run on across the rows: 3 + 0 + 3 tiles come before G, which makes it Tile#6.
  EXPECT_EQ(app.picture("Tile#6/1"), "") << "a tile whose picture is missing shows none";
  EXPECT_TRUE(app.active("Tile#6"));
}

TEST(MainScreen, TilesAreLaidOutSideBySideInRowsThatFitTheScreen) {
  ScreensApp app;
  const engine::Rect first = app.at("Tile#0").worldRect(), second = app.at("Tile#1").worldRect();
  EXPECT_NEAR(first.max.y, second.max.y, 0.01f);
  EXPECT_LT(first.max.x, second.min.x);
  EXPECT_GE(first.size().x, 140.0f) << "a tile is a comfortable touch target";
  EXPECT_LE(app.at("Tile#2").worldRect().max.x, 1080.0f);
  // The empty second group uses up no tile number, so Tile#3 is D, the first tile of the third
  // group.
  EXPECT_GT(app.at("Tile#0").worldRect().min.y, app.at("Tile#3").worldRect().max.y) << "the next row lies below";
}

TEST(MainScreen, ATileTapPerformsItsActionWithTheTileAsCaller) {
  {
    ScreensApp app;
    app.run("tap Tile#2");  // "none" keeps the stage, so the caller can still be seen
    EXPECT_EQ(LoadData::lastCaller.get(), &app.at("Tile#2"));
    EXPECT_EQ(LoadData::action, "none");
    EXPECT_EQ(LoadData::data, "c");
    EXPECT_EQ(app.log().back(), "None!");
  }
  // A fresh app, made after the first one's block has ended. This tile leaves the stage, unlike
  // the one with "none", and leaving puts the old stage on the Undo stack.
  ScreensApp app;
  app.run("tap Tile#1");
  EXPECT_EQ(app.world().activeStage(), "list");
  EXPECT_EQ(LoadData::action, "list");
  EXPECT_EQ(LoadData::data, "list-tilde");
  ASSERT_EQ(Assets::Scripts::Undo::stack.size(), 1u);
  EXPECT_EQ(Assets::Scripts::Undo::stack.back().action, "main");
}

TEST(MainScreen, TheExitHintTakesTheDocumentsTextAndWaitsHiddenForTheBackKey) {
  ScreensApp app;
  EXPECT_FALSE(app.active("Toast"));
  EXPECT_EQ(app.text("Toast/0"), "Press again to leave.");
  app.run("back");
  EXPECT_TRUE(app.active("Toast")) << "the exit confirmation found the hint before the build hid it";
  app.run("wait 3.1");
  EXPECT_FALSE(app.active("Toast"));
}

TEST(MainScreen, WithoutAToastTextTheStagesHintStays) {
  ScreensApp app("main", std::nullopt, "de");
  EXPECT_EQ(app.at("slider").childCount(), 0u) << "empty tiles give no rows";
  EXPECT_FALSE(app.active("Toast"));
  EXPECT_EQ(app.text("Toast/0"), "Press Back once more to close the guide.");
}

TEST(MainScreen, ComesBackWholeFromTheStageSByItsButtonAndByTheBackKey) {
  for (const char* leave : {"tap Back", "back"}) {
    ScreensApp app;
    // Goes to the stage directly instead of through a tile; two frames pass before the change is
    // checked.
    LoadData::ChangeScene("s", "list-tilde", {});
    app.run("frames 2");
    ASSERT_EQ(app.world().activeStage(), "s");
    app.run(std::string(leave) + "\nframes 4");
    EXPECT_EQ(app.world().activeStage(), "main") << leave;
    EXPECT_EQ(LoadData::action, "main");
    EXPECT_EQ(app.at("Tile#0").parent()->parent(), &app.at("slider")) << "tiles in their rows";
    EXPECT_NE(app.at("Tile#0").worldRect().min.x, app.at("Tile#1").worldRect().min.x) << "side by side, not piled";
    EXPECT_FALSE(app.active("Toast")) << "the exit hint was found and hidden";
    // Reads the whole log, since a failure on the way may be followed by other lines and would be
    // missed by looking at the last one alone.
    for (const std::string& line : app.log()) EXPECT_EQ(line.find("Failure"), std::string::npos) << leave << ": " << line;
  }
}
