// A stage file that does not read, as a visitor meets it on the fixture guide.
#include <gtest/gtest.h>

#include <algorithm>

#include "../screens/ScreensApp.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/media/AudioSource.h"

using screenstest::ScreensApp;

// The list stays as it is, with the state and the history of before the tap and its narration
// playing; one log line names the file, the place and the reason; the back key still goes back.
TEST(BrokenStage, TheScreenShowingStaysAndTheBackKeyStillWorks) {
  for (const char* tap : {"listItem#0", "footer/1"}) {
    SCOPED_TRACE(tap);
    ScreensApp app("list", "list-broken", std::nullopt,
                   [] { Assets::Scripts::Undo::stack = {Assets::Scripts::UndoItem{"main", "main", 0}}; });
    app.run("tap footer/0\nstate");
    const std::string before = app.answers().back();
    const engine::ObjectRef entry = app.at("listItem#1").ref();

    app.run(std::string("tap ") + tap + "\nframes 2\nstate");
    EXPECT_EQ(app.answers().back(), before);
    EXPECT_TRUE(entry) << "the same screen";
    const auto log = app.log();
    ASSERT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("broken") != l.npos; }), 1);
    const std::string line = *std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.find("broken") != l.npos; });
    EXPECT_NE(line.find("stages/broken.stage:8:5: "), std::string::npos) << line;
    EXPECT_NE(line.find("NoSuchComponent"), std::string::npos) << line;
    EXPECT_TRUE(app.world().findFirst<engine::AudioSource>()->isPlaying());

    app.run("back\nframes 2\nstate");
    EXPECT_EQ(app.answers().back().rfind("{\"stage\": \"main\", \"action\": \"main\", \"data\": \"main\"", 0), 0u)
        << app.answers().back();
  }
}
