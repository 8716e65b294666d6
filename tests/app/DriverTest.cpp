/*
 * Feeds command scripts to guide::Driver on a small fixture guide and compares the JSON answers
 * and the exit status. DriveRun does a whole run in its constructor, from resetting the process
 * state to splitting the output into lines, so a test only inspects the result. Target parsing is
 * tested directly, without an app.
 */
#include "app/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/Registration.h"
#include "platform/io/Log.h"

namespace {

std::string fixture(const char* name) { return std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/app/" + name; }

struct DriveRun {
  explicit DriveRun(const std::string& script) {
    engine::Log::instance().setEcho(false);
    // The log outlives a single run, and the query test expects exactly one entry in it.
    engine::Log::instance().clear();
    guide::resetProcessState();
    guide::AppOptions options;
    options.content = fixture("basic");
    options.preferences = std::filesystem::temp_directory_path() / ("guide-driver-test-" + std::to_string(::getpid()));
    // A file left behind under the same process id could bring a stored language into the run and
    // change what `prefs` answers.
    std::filesystem::remove(*options.preferences);
    guide::App app(options);
    guide::Driver driver(app, out);
    std::istringstream in(script);
    status = driver.run(in);
    std::filesystem::remove(*options.preferences);
    std::string line;
    std::istringstream lines(out.str());
    while (std::getline(lines, line)) answers.push_back(line);
  }
  std::ostringstream out;
  std::vector<std::string> answers;
  int status = 0;
};

}  // namespace

TEST(Driver, TargetsNameMatchesAndChildSteps) {
  // Without a # the match number is 0, and each part after a slash is one step, a number or a
  // name: "Tile#4" has match 4 and no steps. Quotes allow a name with a space.
  const struct {
    const char* text;
    bool ok;
    const char* name;
    std::size_t match;
    std::size_t steps;
  } cases[] = {
      {"footer/2", true, "footer", 0, 1},       {"\"Image Slider\"/0/0/3", true, "Image Slider", 0, 3},
      {"Tile#4", true, "Tile", 4, 0},           {"listItem#2/text", true, "listItem", 2, 1},
      {"\"unterminated", false, "", 0, 0},      {"Tile#x", false, "", 0, 0},
      {"", false, "", 0, 0},
  };
  for (const auto& c : cases) {
    auto t = guide::parseTarget(c.text);
    ASSERT_EQ(t.has_value(), c.ok) << c.text;
    // A text that was rightly refused has no target to look into.
    if (!t) continue;
    EXPECT_EQ(t->name, c.name);
    EXPECT_EQ(t->match, c.match);
    EXPECT_EQ(t->steps.size(), c.steps);
  }
}

TEST(Driver, AnswersQueriesWithOneJsonLineEach) {
  DriveRun run("# a comment\nfind footer/0\nfind Hidden\nstate\nprefs\nlog\n");
  // Six lines give five answers, because the comment line gets none.
  ASSERT_EQ(run.answers.size(), 5u);
  EXPECT_EQ(run.status, 0);
  // Comparing the position with 0 checks only the beginning of the answer, so further keys may
  // follow.
  EXPECT_EQ(run.answers[0].find("{\"name\": \"Slot\", \"tag\": null, \"active\": true, \"activeSelf\": true, "
                                "\"rect\": {\"x\": 20, \"y\": 0, \"w\": 100, \"h\": 120}"),
            0u)
      << run.answers[0];
  EXPECT_NE(run.answers[1].find("\"active\": false"), std::string::npos) << "inactive objects can be found";
  // The fixture has no settings and no documents: the loader falls back to "rs", stores it, and
  // stops for want of a document.
  EXPECT_EQ(run.answers[2].find(
                "{\"stage\": \"main\", \"action\": \"main\", \"data\": \"main\", \"language\": \"rs\", "
                "\"imageIndex\": 0, \"backFromGallery\": false, \"lastSliderPosition\": 0, \"errorMessage\": null, "
                "\"history\": [], \"classFields\": {"),
            0u)
      << run.answers[2];
  EXPECT_EQ(run.answers[3], "{\"language\": \"rs\"}");
  EXPECT_EQ(run.answers[4],
            "{\"log\": [\"Failure in LoadData on 'Loader' set-up: no document data/rs/main in any language\"]}");
}

TEST(Driver, CommandsThatCannotBeCarriedOutAnswerAnErrorAndTheRunGoesOn) {
  DriveRun run("find nobody\ntap Hidden\nfly away\nwait soon\nfind Loader\n");
  // The last command succeeds after four errors, which shows that the run went on; the status of 1
  // still records them.
  ASSERT_EQ(run.answers.size(), 5u);
  EXPECT_EQ(run.answers[0], "{\"error\": \"no object 'nobody'\"}");
  // An inactive object can be found, as the query test shows, but not tapped.
  EXPECT_EQ(run.answers[1], "{\"error\": \"'Hidden' is not active\"}");
  EXPECT_EQ(run.answers[2], "{\"error\": \"unknown command 'fly'\"}");
  EXPECT_EQ(run.answers[3], "{\"error\": \"SECONDS must be a number, not 'soon'\"}");
  EXPECT_NE(run.answers[4].find("\"components\": [\"LoadData\"]"), std::string::npos);
  EXPECT_EQ(run.status, 1);
}

TEST(Driver, AWrongCallAnswersHowTheCommandIsCalled) {
  // The second column is the bare message; the loop below wraps it in the JSON error object.
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"drag footer/0 5", "drag TARGET DX DY [FRAMES]"},
      {"pinch footer/0 1 2 3 4", "pinch TARGET FROM TO [FRAMES]"},
      {"frames", "frames N"},
      {"frames -2", "N must be a whole number, not '-2'"},
      {"wait 1 2", "wait SECONDS"},
      {"wait -1", "SECONDS must not be negative"},
      {"release", "nothing is pressed"},
      {"screenshot", "screenshot FILE"},
      {"screenshot shot.png", "no drawing here: no GL context could be made"},
      {"find", "cannot read the target ''"},
  };
  for (const auto& c : cases) {
    // A new run for each line keeps a command from affecting the next: "release" fails because
    // nothing was pressed in its own run. No drawing is attached either, so even a well-formed
    // screenshot command is refused.
    DriveRun run(c.line);
    ASSERT_EQ(run.answers.size(), 1u) << c.line;
    EXPECT_EQ(run.answers[0], "{\"error\": \"" + std::string(c.error) + "\"}") << c.line;
  }
}

TEST(Driver, DumpShowsTheSubtree) {
  DriveRun run("dump body\n");
  ASSERT_EQ(run.answers.size(), 1u);
  // Checks only that some child list in the dump begins with the slider; its other content may
  // change freely.
  EXPECT_NE(run.answers[0].find("\"children\": [{\"name\": \"slider\""), std::string::npos) << run.answers[0];
}
