// Models the model stage's camera frames badly, and sounds the narration player's decoder cannot
// play.
#include <gtest/gtest.h>

#include <fstream>

#include "../FileContents.h"
#include "CheckRun.h"

namespace guide::check {
namespace {

namespace fs = std::filesystem;
using guide::testing::fileContents;
using guide::testing::ExpectedFinding;

// The fixture guide is checked against the app's real resources, the default of runGuideCheck, so
// the camera figures in the messages below are those of the app's model stage.
const fs::path kMedia = guide::testing::kCheckFixtures / "media";

// The percentages fit a view 9/16 as wide as it is high. At 600 units and 45 degrees it is about
// 497 high and 280 wide, and a cube of 1000 with a diagonal of 1414 across takes 506% of that
// width. At 150 units the width is about 70, of which 1.4 is 2%. Changing the stage's distances or
// angle changes these texts.
const std::vector<ExpectedFinding> kMediaFaults = {
    {"Sounds/noise.ogg", "error", "the sound cannot be played: "},
    {"Sounds/silent.wav", "error", "the sound cannot be played: it holds no sound"},
    {"data/en/tiny.xml:22:5", "warning",
     "the model is far smaller than the camera's view: at scale 1 it is 1 unit tall and 1.4 across, so even with the "
     "camera at its nearest (150 units, a field of view of 45 degrees) it fills only 2% of the view; scale 49 would "
     "have it fill about half the view as the screen opens"},
    {"data/en/huge.xml:22:5", "warning",
     "the model is far larger than the camera's view: at scale 1000 it is 1000 units tall and 1400 across, so even with "
     "the camera at its farthest (600 units, a field of view of 45 degrees) it takes 506% of the view and is never "
     "seen whole; scale 49 would"},
    {"data/en/raised.xml:22:5", "warning",
     "the model lies outside the camera's view as the screen opens: its middle is 600 units from the point the camera "
     "turns round"},
};

// The status is 1 because of the two sounds; the framing findings are warnings. Each row must
// match once, and the total must equal the table.
TEST(MediaFaults, EachIsReportedOnceAtItsPlace) {
  const auto run = guide::testing::runGuideCheck(kMedia);
  EXPECT_EQ(run.status, 1);
  for (const ExpectedFinding& expected : kMediaFaults) {
    EXPECT_EQ(run.count(expected.where, expected.severity, expected.says), 1)
        << expected.where << ": " << expected.says << "\nreport:\n" << run.output;
  }
  EXPECT_EQ(run.findings.size(), kMediaFaults.size()) << run.output;  // the framed cube and the voice are fine
}

// The view is the model stage's own: a guide that brings its own model stage is held against it.
TEST(MediaFaults, FramingFollowsTheModelStagesCamera) {
  // With distances from 1 to 20000 the camera gets near enough to the tiny model and far enough
  // from the huge one, but the raised one is still out of view at the start. At 5 degrees the view
  // at 600 units is only about 52 high, so even the well framed model is reported.
  const struct {
    const char* from;
    const char* to;
    std::vector<std::string> framedBadly;  // documents
  } cases[] = {
      {"distanceMin=\"150\" distanceMax=\"600\"", "distanceMin=\"1\" distanceMax=\"20000\"", {"raised"}},
      {"fieldOfView=\"45\"", "fieldOfView=\"5\"", {"framed", "huge", "raised", "tiny"}},
  };
  const std::string stage = fileContents(guide::testing::kAppResources / "stages/model.stage");
  for (const auto& c : cases) {
    const fs::path guide = fs::temp_directory_path() / ("guide-framing-" + std::to_string(::getpid()));
    fs::remove_all(guide);
    fs::copy(kMedia, guide, fs::copy_options::recursive);
    std::string changed = stage;
    // The text must still be in the app's stage, as replace would throw on npos without saying
    // which setting was not found.
    ASSERT_NE(changed.find(c.from), std::string::npos) << c.from;
    changed.replace(changed.find(c.from), std::string(c.from).size(), c.to);
    fs::create_directories(guide / "stages");
    // The stream closes at the end of the statement, so the stage is complete on disk before the
    // check runs.
    std::ofstream(guide / "stages/model.stage") << changed;
    const auto run = guide::testing::runGuideCheck(guide);
    fs::remove_all(guide);
    // Holds document names: "data/en/" has 8 characters, so in "data/en/huge.xml:22:5" the ".xml"
    // at 12 leaves 4 characters, "huge". The names are compared in the order of the report.
    std::vector<std::string> reported;
    for (const std::string& line : run.findings)
      if (line.find("camera's view") != std::string::npos)
        reported.push_back(line.substr(std::string("data/en/").size(), line.find(".xml") - 8));
    EXPECT_EQ(reported, c.framedBadly) << c.to << "\n" << run.output;
  }
}

// Looks only for the messages of these two checks, so other findings on the sample guide do not
// fail it.
TEST(MediaFaults, TheSampleGuideHasNone) {
  const auto run = guide::testing::runGuideCheck(guide::testing::kSourceDir / "content");
  for (const std::string& line : run.findings) {
    EXPECT_EQ(line.find("camera's view"), std::string::npos) << line;
    EXPECT_EQ(line.find("cannot be played"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace guide::check
