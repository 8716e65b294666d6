#include <gtest/gtest.h>

#include <algorithm>

#include "../platform/io/TempDir.h"
#include "TestWorld.h"
#include "app/Registration.h"
#include "navigation/LoadData.h"
#include "navigation/ScreenKinds.h"
#include "navigation/SettingsLoader.h"
#include "navigation/Undo.h"
#include "platform/io/Preferences.h"
#include "platform/io/ResourceStore.h"
#include "platform/io/SystemServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using Assets::Scripts::Entities::Scene;

namespace {

constexpr const char* kScene = R"(<scene><header><title>%s</title><buttons><button/><button/></buttons></header>
  <footer><buttons/></footer><body><tiles/><list/></body></scene>)";

// The title goes in unescaped, so it has to be valid XML text already. The 2 is the length of the
// placeholder.
std::string scene(const std::string& title) {
  std::string s = kScene;
  return s.replace(s.find("%s"), 2, title);
}

// The tests look these objects up by name, and LoadData is told to build under "body". The
// slider's x of 12 lets a test see that restoring a position changes y alone. "Hidden" is tagged
// like a themed text but starts inactive.
constexpr const char* kStage = R"(<stage>
  <object name="Canvas" rect="true" anchors="stretch" size="0 0">
    <object name="body" anchors="stretch" size="0 0"><object name="slider" position="12 0"/></object>
    <object name="Painted" tag="background"><Image/></object>
    <object name="Hidden" tag="text" active="false"><Text/></object>
  </object>
  <object name="Loader"><SettingsLoader/><LoadData parent="body"/></object>
</stage>)";

// Each test starts the app afresh: no navigation state, no settings, an empty history.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The statics outlive the fixture, so they are cleared here, before a test body puts its own
    // values in.
    guide::resetProcessState();
    store.addRoot(files.path);
    t.world.setStore(&store);
    t.world.setPreferences(&prefs);
    t.world.setSystem(&system);
    // Both kinds share one stage, so a test picks its kind by name alone. A test that needs
    // another stage adds it to the assets itself.
    for (const char* kind : {"main", "list"})
      t.assets.stages[kind] = kStage;
    // Stands in for the screens: records which document was built where.
    for (const char* kind : {"main", "list"})
      navigation::registerScreenLayout(kind, [this, kind](Scene& s, engine::DisplayObject& parent) {
        // An entry reads kind, title, parent, as in "main:Home@body". A document without a title
        // leaves the middle part empty.
        built.push_back(std::string(kind) + ":" + s.header->title.value_or("") + "@" + parent.name());
      });
    // English is the default language unless a test overwrites this file before it calls start.
    files.write("data/settings.xml", settings("en"));
  }
  // Channels run from 0 to 255: the background's four 255s are expected as Color{1, 1, 1, 1} once
  // painted.
  static std::string settings(const std::string& language) {
    return "<settings><theme><background><r>255</r><g>255</g><b>255</b><a>255</a></background>"
           "<text><r>255</r></text></theme><defaultLanguage>" + language + "</defaultLanguage></settings>";
  }
  // Files, preferences and LoadData values must be in place before this call, since the loaders in
  // the stage read them during its two frames.
  void start(const char* stage = "main") {
    t.world.loadStage(stage);
    t.frames(2);
  }
  enginetest::TestWorld t;
  TempDir files;
  engine::ResourceStore store;
  // SetUp gives the world this object's address, so a test can store a language before the start
  // and read back what the start-up stored.
  engine::Preferences prefs;
  engine::RecordingSystemServices system;
  std::vector<std::string> built;
};

}  // namespace

TEST_F(StartUp, FirstStartBuildsTheMainDocumentOfTheDefaultLanguage) {
  files.write("data/en/main.xml", scene("Home"));
  start();
  EXPECT_EQ(built, (std::vector<std::string>{"main:Home@body"}));
  EXPECT_EQ(LoadData::action, "main");
  EXPECT_EQ(LoadData::data, "main");
  EXPECT_EQ(LoadData::language, "en");
  EXPECT_FALSE(prefs.has("language")) << "the settings loader does not write the preference";
  EXPECT_FALSE(t.world.input().multiTouchEnabled);
}

TEST_F(StartUp, AMissingDocumentFallsBackToTheDefaultLanguageAndStoresIt) {
  // German is asked for but only the English document exists, so data/en/main is opened and the
  // stored "de" is replaced by "en".
  prefs.set("language", "de");
  files.write("data/en/main.xml", scene("Home"));
  start();
  EXPECT_EQ(built.size(), 1u);
  EXPECT_EQ(LoadData::language, "en");
  EXPECT_EQ(prefs.get("language"), "en");
}

TEST_F(StartUp, WithoutDefaultLanguageTheFallbackIsRs) {
  // These settings name no default language, and "de" has no document either, so the search ends
  // at "rs", the fallback in the code.
  files.write("data/settings.xml", "<settings/>");
  prefs.set("language", "de");
  files.write("data/rs/main.xml", scene("Početna"));
  start();
  EXPECT_EQ(built, (std::vector<std::string>{"main:Početna@body"}));
  EXPECT_EQ(prefs.get("language"), "rs");
}

TEST_F(StartUp, ADocumentMissingEverywhereOrUnreadableStopsTheStartUpButTheBackKeyStillWorks) {
  LoadData::action = "list";
  LoadData::data = "nowhere";
  // A start-up that went on would set the position back to 0, as the list test below shows. The
  // 420 and "kept" surviving therefore prove that it stopped early.
  LoadData::lastSliderPosition = 420;
  LoadData::errorMessage = "kept";
  start("list");
  EXPECT_TRUE(built.empty());
  EXPECT_EQ(LoadData::lastSliderPosition, 420.0f) << "later steps are skipped";
  EXPECT_EQ(LoadData::errorMessage, "kept");
  EXPECT_NE(enginetest::logLines().back().find("no document data/en/nowhere in any language"), std::string::npos)
      << enginetest::logLines().back();
  // This document exists but breaks off in the middle. The log names it with the line of the
  // error, which is 1 because the text has no line break.
  files.write("data/en/broken.xml", "<scene><header>");
  LoadData::data = "broken";
  start("list");
  EXPECT_NE(enginetest::logLines().back().find("data/en/broken:1:"), std::string::npos) << enginetest::logLines().back();
  files.write("data/en/main.xml", scene("Home"));
  // The key is down for one frame only. The two frames after it give the main stage time to load
  // and build its document, which exists by now.
  engine::RawInput back;
  back.backKeyPressed = true;
  t.world.frame(1.0 / 60, back);
  t.frames(2);
  EXPECT_EQ(built, (std::vector<std::string>{"main:Home@body"}));
}

TEST_F(StartUp, EmptyDataOpensTheMainScreenInTheMainStage) {
  files.write("data/en/main.xml", scene("Home"));
  LoadData::action = "list";
  LoadData::data = "";
  // By the end of this call action and data already point to the main screen, but nothing has been
  // built. The main document appears only in the two frames run further down.
  start("list");
  EXPECT_TRUE(built.empty()) << "nothing is built in the list stage";
  EXPECT_EQ(LoadData::action, "main");
  EXPECT_EQ(LoadData::data, "main");
  t.frames(2);
  EXPECT_EQ(t.world.activeStage(), "main");
  EXPECT_EQ(built, (std::vector<std::string>{"main:Home@body"}));
}

TEST_F(StartUp, TheListResetsTheImageIndexAndTheSliderTakesTheSavedPosition) {
  files.write("data/en/A.xml", scene("List A"));
  LoadData::action = "list";
  LoadData::data = "A";
  LoadData::imageIndex = 3;
  LoadData::lastSliderPosition = 420;
  // The slider keeps its x of 12 from the stage and takes 420 as its y. The saved position is used
  // up by this and goes back to 0, so a later load does not apply it again.
  start("list");
  EXPECT_EQ(LoadData::imageIndex, 0);
  EXPECT_EQ(t.world.require("slider").rect().anchoredPosition, engine::Vector2(12, 420));
  EXPECT_EQ(LoadData::lastSliderPosition, 0.0f);
}

TEST_F(StartUp, TheStageSPushesItsEntryAndOtherActionsBuildNothing) {
  files.write("data/en/x.xml", scene("X"));
  // SetUp provides stages for "main" and "list" only, so these two are added here.
  t.assets.stages["s"] = kStage;
  t.assets.stages["slova"] = kStage;
  LoadData::action = "s";
  LoadData::data = "x";
  start("s");
  ASSERT_EQ(Assets::Scripts::Undo::stack.size(), 1u);
  EXPECT_EQ(Assets::Scripts::Undo::stack[0].action, "s");
  // The entry keeps the action but holds empty data, although LoadData::data was "x".
  EXPECT_EQ(Assets::Scripts::Undo::stack[0].data, "");
  // The data is still "x", whose document exists, so the logged line comes from the unhandled
  // action and not from a missing file.
  LoadData::action = "slova";
  start("slova");
  EXPECT_EQ(enginetest::logLines().back(), "Default hit in START()");
  EXPECT_TRUE(built.empty());
}

TEST_F(StartUp, TheThemePaintsActiveTaggedObjectsOnly) {
  files.write("data/en/main.xml", scene("Home"));
  start();
  EXPECT_EQ(t.world.require("Painted").get<engine::Image>().color, (engine::Color{1, 1, 1, 1}));
  engine::DisplayObject* hidden = nullptr;
  // Goes through all objects and compares names, because the one wanted is inactive.
  for (auto* o : t.world.everything())
    if (o->name() == "Hidden") hidden = o;
  ASSERT_NE(hidden, nullptr);
  // Activated only after the theme has run. The theme's text has a red of 255, so a painted label
  // would show red 1 here instead of 0.
  hidden->setActive(true);
  EXPECT_EQ(hidden->get<engine::Text>().color, (engine::Color{0, 0, 0, 1})) << "inactive objects keep their colour";
}

TEST_F(StartUp, EveryLoadReadsTheSettingsAfresh) {
  files.write("data/en/main.xml", scene("Home"));
  start();
  // This copy keeps the first settings object alive, so the second one cannot get the same address
  // and spoil the comparison.
  auto first = SettingsLoader::settings;
  start();
  EXPECT_NE(SettingsLoader::settings, first);
  EXPECT_EQ(SettingsLoader::settings->defaultLanguage, first->defaultLanguage);
}

// Without a theme the stage's own colours would stay: white icons on white bars among them.
TEST_F(StartUp, WithoutReadableSettingsTheDefaultThemePaintsAndSaysSo) {
  files.write("data/rs/main.xml", scene("Home"));
  // The first text breaks off and cannot be parsed; the second parses but has no theme. Both open
  // the document in "rs", one through the fallback and one by naming it.
  for (const char* unreadable : {"<settings><theme>", "<settings><defaultLanguage>rs</defaultLanguage></settings>"}) {
    // Drops the settings of the round before, so they cannot stand in for the unreadable file.
    SettingsLoader::settings.reset();
    files.write("data/settings.xml", unreadable);
    start();
    const engine::Color background = SettingsLoader::ToColor(SettingsLoader::DefaultTheme().background);
    EXPECT_EQ(t.world.require("Painted").get<engine::Image>().color, background) << unreadable;
    EXPECT_NE(background.a, 0.0f);
  }
  const auto lines = enginetest::logLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "No readable settings: the default theme is used"), lines.end());
  EXPECT_EQ(SettingsLoader::ActiveTheme().background, SettingsLoader::DefaultTheme().background);
}
