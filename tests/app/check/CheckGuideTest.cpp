/*
 * Runs the guide checker over fixture guides and holds its report to expected findings, totals and
 * exit status. Tests go through check(), which captures the output and picks out the finding
 * lines; the test of a missing folder calls runCheck directly to see it throw. The table of seeded
 * faults drives two tests that complement each other: one wants each row reported exactly once,
 * the other wants the totals to equal the table's, so that neither a lost nor a surplus finding
 * passes. Faults in the app's own kinds of resources are written into a temporary copy of the
 * clean guide instead.
 */
#include "app/check/Check.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace guide {
namespace {

namespace fs = std::filesystem;

// The two paths below are built from this one while the program starts, in the order they are
// written here. Moving this line below them would make them read a path that is not constructed
// yet.
const fs::path kSource = GUIDE_SOURCE_DIR;
const fs::path kFixtures = kSource / "tests/fixtures/check";
// A small app folder of the fixtures' own, the default for check(). With it the expected findings
// do not shift when the app's real resources change; tests that need the real ones pass kSource /
// "resources".
const fs::path kFixtureApp = kFixtures / "app";

struct CheckRun {
  int status = 0;
  // Kept whole beside the findings, because the closing count and the JSON form are compared as
  // text, and a failing test prints it.
  std::string output;
  std::vector<std::string> lines;  // the findings, without the closing count
};

// Runs the checker once and splits its text report. In JSON the severity stands in quotes and is
// not followed by a colon, so `lines` stays empty there and the JSON tests read `output` instead.
CheckRun check(const fs::path& content, const fs::path& app = kFixtureApp, bool json = false) {
  std::ostringstream out;
  CheckRun run;
  run.status = runCheck(content, app, json, out);
  run.output = out.str();
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    // A finding is known by its severity between colons, as in "data/en/broken.xml:5:20: error:
    // not well-formed XML". The closing "0 errors, 0 warnings" has no such part and drops out.
    if (line.find(": error: ") != std::string::npos || line.find(": warning: ") != std::string::npos) {
      run.lines.push_back(line);
    }
  }
  return run;
}

// The output is compared whole, so a single warning fails this test as well, whatever it does to
// the status.
TEST(CheckGuide, CleanGuideHasNothingToReport) {
  const CheckRun run = check(kFixtures / "clean");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "0 errors, 0 warnings\n");
}

// Each seeded fault of the "faults" guide: where it is reported, how, and a part of what is said.
struct SeededFault {
  const char* where;  // "file:line:col" or "file" for a whole file
  // Spelled exactly as the report spells it: it becomes part of the prefix searched for, and the
  // expected totals count each row that is not "error" as a warning.
  const char* severity;
  // Matched literally anywhere in the line. It must be long enough to tell apart findings at one
  // place: data/en/paragraphs.xml:25:9 has three warnings that differ only here.
  const char* says;
};

// One row for each finding of the "faults" guide, no more and no fewer. A new fault in the fixture
// needs its row here, and inserting a line in a fixture document moves the positions of the rows
// after it.
const std::vector<SeededFault> kSeededFaults = {
    // Reader failures, at the position the reader gives.
    {"data/en/broken.xml:5:20", "error", "not well-formed XML: mismatched tag"},
    {"data/en/orphan.xml:5:3", "error", "not well-formed XML"},  // reached by no action
    {"data/en/pics.xml:19:3", "error", "\"maxZoom\" holds \"2,5\", which is not a float"},
    // Elements the reader skips, with what they were meant as.
    {"data/en/main.xml:26:7", "warning", "unknown element \"tileGroup\" in \"tiles\" is skipped; did you mean \"tilegroup\"?"},
    {"data/settings.xml:4:3", "warning", "did you mean \"title\"?"},
    {"data/en/sight.xml:16:5", "warning", "\"images\" in \"body\" of the list screen is skipped; the info, infoFinal and gallery screens have it"},
    // What a screen needs and lacks; a misspelling of it is the one place reported.
    {"data/en/story.xml:16:5", "error", "did you mean \"pList\"? (the infoAlt screen needs \"pList\" in \"body\")"},
    {"data/en/bare.xml:3:1", "error", "the list screen needs \"body\" in \"scene\""},
    {"data/en/bare.xml:5:3", "error", "the stage \"list\" has 2 header slots, so \"header\" needs \"buttons\""},
    {"data/en/bare.xml:8:3", "error", "did you mean \"footer\"? (the list screen needs \"footer\" in \"scene\")"},
    {"data/en/sight.xml:15:3", "error", "the list screen needs \"list\" in \"body\""},  // the same document opened as a list
    {"data/en/entries.xml:16:7", "error", "a list entry needs \"text\""},
    {"data/en/entries.xml:17:46", "error", "unknown element \"Text\" in \"listItem\" is skipped; did you mean \"text\"?"},
    {"data/en/tower.xml:21:5", "error", "the model screen needs \"name\" in \"model\""},
    {"data/en/tower.xml:23:7", "error", "without \"z\" the model keeps the turn of its template"},
    // Actions and their data.
    {"data/en/main.xml:21:59", "error", "the action \"infoo\" names no stage: there is no stages/infoo.stage"},
    {"data/en/main.xml:14:38", "error", "the action \"video\" names no stage"},
    {"data/en/main.xml:14:140", "error", "the action \"video\" names no stage"},
    {"data/en/main.xml:23:83", "error", "no document \"nowhere\" in any language"},
    {"data/en/main.xml:38:85", "error", "no document \"years\" in any language"},  // a stage's own loader reads it
    {"data/en/main.xml:24:83", "error", "the action \"info\" needs data"},
    {"data/de/main.xml:18:86", "warning", "document \"sight\" is missing in de: the guide falls back to en"},
    {"data/en/entries.xml:16:71", "warning", "language \"fr\" has no documents: every screen would fall back to en"},
    // Resources.
    {"data/en/main.xml:13:60", "error", "no sound \"Sounds/en/missing\" in the guide or the app"},
    {"data/en/main.xml:14:60", "error", "\"rtsp://example.org/clip.mp4\" is not played from the web"},
    {"Clips/broken.mp4", "error", "the clip cannot be played: Invalid data found when processing input"},
    {"data/en/main.xml:22:15", "error", "no picture \"Pictures/missing\" in the guide or the app"},
    {"data/en/paragraphs.xml:29:16", "error", "picture path \"../outside\" is refused"},
    {"Pictures/fake.png", "error", "this picture is not a PNG, JPEG or WebP picture"},
    {"Pictures/huge.png", "warning", "the picture is 5000x2 pixels"},
    {"Models/cracked.gltf", "error", "the model cannot be shown: mesh 0, primitive 0: index 24 is past the 24 positions"},
    {"Models/thin.gltf", "warning", "1 primitive is not made of triangles (points, lines, or no positions) and is left out"},
    // Footers of the gallery and the model viewer.
    {"data/en/pics.xml:14:5", "error", "the footer has no \"Minus\" button (zoom out)"},
    {"data/en/pics.xml:16:7", "error", "the \"Plus\" button has an empty action, which hides it"},
    {"data/en/tower.xml:13:5", "error", "the footer has no \"Reset\" button"},
    // Pictures a slider or a paragraph opens in a gallery.
    {"data/en/sight.xml:16:5", "error", "the slider shows 3 pictures but its gallery \"pics\" lists 2"},
    {"data/en/paragraphs.xml:26:84", "error", "\"index\" 5 is not a picture of the gallery \"pics\", which lists 2"},
    // The bars against the stage's slots.
    {"data/en/entries.xml:7:5", "error", "\"buttons\" holds 1 button but the stage \"list\" has 2 header slots"},
    {"data/en/pics.xml:10:7", "warning", "header button 3 is ignored: the stage \"gallery\" has 2 header slots"},
    {"data/en/paragraphs.xml:19:7", "error", "footer button 6 has no slot: the footer of the stage \"infoFinal\" has 5 children"},
    // The theme.
    {"data/settings.xml:8:5", "warning", "\"text\" on \"background\" has a contrast of 2.95:1"},
    {"data/settings.xml:9:5", "warning", "\"icon\" on \"foreground\" has a contrast of 1.00:1"},
    {"data/settings.xml:10:5", "warning", "\"black\" on \"foreground\" has a contrast of 2.55:1; the slider dots need"},
    // Texts as a visitor reads them.
    {"data/en/main.xml:20:42", "warning", "\"~\" shows as a tilde in a tile caption"},
    {"data/en/main.xml:30:41", "warning", "\"[b]\" is shown as typed: this text is shown as stored"},
    {"data/en/pics.xml:23:41", "warning", "\"[i]\" is shown as typed: this text is shown as stored"},
    {"data/en/paragraphs.xml:25:9", "warning", "\"[1]\" is shown as \"<1>\": inside a size or colour span"},
    {"data/en/paragraphs.xml:25:9", "warning", "\"[Size=20]\" is shown as typed: markup converts only"},
    {"data/en/paragraphs.xml:25:9", "warning", "the colour #DDDDDD has a contrast of 1.35:1 on the theme's"},
    {"data/en/essay.xml:17:29", "warning", "\"text1\" is not shown on the infoAlt screen"},
    // What no code reads or no visitor reaches.
    {"data/en/unused.xml:3:1", "warning", "no screen leads here"},
    {"data/en/pics.xml:20:3", "warning", "\"minZoom\" is above \"maxZoom\""},
};

// Turns each row of the table into a test of its own, so a failure names one fault and the other
// rows are still tried.
class SeededFaultTest : public ::testing::TestWithParam<SeededFault> {
 protected:
  // The local static runs the checker at the first call and keeps the result for the other rows
  // tested in the same process. The tests only read it, so their order does not matter.
  static const CheckRun& run() {
    static const CheckRun faults = check(kFixtures / "faults");
    return faults;
  }
};

// Zero matches means the fault was missed, two that it was reported twice; both fail.
TEST_P(SeededFaultTest, IsReportedOnceAtItsElement) {
  const SeededFault& fault = GetParam();
  // The colon and space after the place close off the column: "data/en/bare.xml:5:3: error: "
  // cannot match a finding at column 30. A finding at the right place with the other severity does
  // not count either.
  const std::string prefix = std::string(fault.where) + ": " + fault.severity + ": ";
  int matches = 0;
  for (const std::string& line : run().lines) {
    if (line.starts_with(prefix) && line.find(fault.says) != std::string::npos) ++matches;
  }
  EXPECT_EQ(matches, 1) << "expected once: " << prefix << fault.says << "\nreport:\n" << run().output;
}

INSTANTIATE_TEST_SUITE_P(FaultsGuide, SeededFaultTest, ::testing::ValuesIn(kSeededFaults));

// Guards the other direction: a finding without a row makes the report longer than the table. The
// rows themselves are matched by SeededFaultTest, since equal totals alone would hide one lost
// finding behind one surplus finding.
TEST(CheckGuide, FaultsGuideReportsNothingBeyondItsSeededFaults) {
  const CheckRun run = check(kFixtures / "faults");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines.size(), kSeededFaults.size()) << run.output;
  std::size_t errors = 0;
  // Errors are counted from the table and warnings are the rest, so a new row needs no number
  // changed here.
  for (const SeededFault& fault : kSeededFaults) errors += std::string(fault.severity) == "error" ? 1 : 0;
  // The newline in front anchors the error count at the start of its line. Without it an expected
  // "2 errors" would also accept a report ending in "12 errors".
  EXPECT_TRUE(run.output.ends_with("\n" + std::to_string(errors) + " errors, " +
                                   std::to_string(kSeededFaults.size() - errors) + " warnings\n"))
      << run.output;
}

// Runs the same guide in both forms and takes the text report as the measure for the number of
// JSON objects. Two findings are then compared in detail, one inside a document and one about a
// whole file.
TEST(CheckGuide, JsonListsTheSameFindingsForTools) {
  const CheckRun text = check(kFixtures / "faults");
  const CheckRun json = check(kFixtures / "faults", kFixtureApp, true);
  EXPECT_EQ(json.status, 1);
  // The outer shape is asserted first, with the bracket and each end on a line of its own, because
  // counting objects in something that is not an array would say little.
  ASSERT_TRUE(json.output.starts_with("[\n  {\"file\": ")) << json.output;
  ASSERT_TRUE(json.output.ends_with("}\n]\n")) << json.output;
  std::size_t objects = 0;
  // Each search starts one character past the last hit, so the loop advances and ends at npos.
  // Quotes inside a message are escaped, so a message that mentioned {"file" would not be counted
  // as an object.
  for (std::size_t at = json.output.find("{\"file\""); at != std::string::npos; at = json.output.find("{\"file\"", at + 1)) {
    ++objects;
  }
  EXPECT_EQ(objects, text.lines.size());
  // The place "data/en/main.xml:26:7" of the text report is split into a name and two numbers
  // here, and the quotes within the message are escaped.
  EXPECT_NE(json.output.find("{\"file\": \"data/en/main.xml\", \"line\": 26, \"column\": 7, \"severity\": \"warning\", "
                             "\"message\": \"unknown element \\\"tileGroup\\\" in \\\"tiles\\\" is skipped; did you mean "
                             "\\\"tilegroup\\\"?\"}"),
            std::string::npos)
      << json.output;
  // A finding about a whole file has no position in the text report; in JSON the fields stay, with
  // 0 for line and column.
  EXPECT_NE(json.output.find("{\"file\": \"Pictures/huge.png\", \"line\": 0, \"column\": 0, \"severity\": \"warning\""),
            std::string::npos);
}

// Without findings the array is written on one line, and the closing count of the text report is
// left out, which keeps the output a single JSON value.
TEST(CheckGuide, CleanGuideInJsonIsAnEmptyArray) {
  const CheckRun run = check(kFixtures / "clean", kFixtureApp, true);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "[]\n");
}

// Checks the real sample guide against the app's real resources. Warnings are allowed; errors are
// gathered in one string so that a failure shows all of them at once.
TEST(CheckGuide, SampleGuideHasNoErrors) {
  const CheckRun run = check(kSource / "content", kSource / "resources");
  std::string errors;
  for (const std::string& line : run.lines) {
    if (line.find(": error: ") != std::string::npos) errors += line + "\n";
  }
  EXPECT_EQ(errors, "");
  EXPECT_EQ(run.status, 0);
}

// What the content folder lays over the app's own is read whole, reached or not, and held to the
// rules the app runs by.
TEST(CheckGuide, ContentLayersAreReadWholeAndHeldToTheAppsRules) {
  // mkdtemp replaces the six X's in place and creates the folder, so the pattern has to be a
  // writable string and not a literal. The copy below then fills a folder that already exists.
  std::string pattern = (fs::temp_directory_path() / "guide-check-XXXXXX").string();
  const fs::path guide = ::mkdtemp(pattern.data());
  fs::copy(kFixtures / "clean", guide, fs::copy_options::recursive);
  const auto read = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  // Creates missing folders first, since an output stream does not. The stream is a temporary that
  // closes at the end of the statement, so the text is on disk before the checker reads it.
  const auto write = [](const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  };
  std::string stage = read(kSource / "resources/stages/gallery.stage");
  // 16 is the length of zoomSpeed="0.01", which is put back with two limits after it. If the app's
  // stage no longer has that text, find gives npos and replace throws, so the test cannot go on
  // with an unchanged stage.
  stage.replace(stage.find("zoomSpeed=\"0.01\""), 16, "zoomSpeed=\"0.01\" maxZoom=\"0\" minZoom=\"-1\"");
  write(guide / "stages/gallery.stage", stage);
  // Well-formed XML with an element the stage reader does not accept, in a stage whose name says
  // that nothing opens it: the finding must come all the same.
  write(guide / "stages/unused.stage", "<stage><object name=\"x\"><Nope/></object></stage>");
  // Two objects side by side at the top make this template unreadable, and it lies a folder deeper
  // than the others.
  write(guide / "Prefabs/Extra/Unused.template", "<template><object name=\"y\"/><object name=\"z\"/></template>");
  // This one can be read, but breaks a rule of the app: its object has an Image and no Button.
  write(guide / "Prefabs/listItem.template", "<template><object name=\"listItem\"><Image/></object></template>");
  std::string story = read(guide / "data/en/story.xml");
  // 17 is the length of the sentence replaced. 150,000 one-byte letters are reported as 150.0 kB,
  // so a kB is 1000 bytes here. They hold no line break, so the text keeps its place at 16:10.
  story.replace(story.find("Once upon a time."), 17, std::string(150'000, 'a'));
  write(guide / "data/en/story.xml", story);

  const CheckRun run = check(guide, kSource / "resources");
  // Removed before anything is expected, since the report is already held in memory.
  fs::remove_all(guide);
  const std::string pinchAt = "stages/gallery.stage:" +
                              std::to_string(std::count(stage.begin(), stage.begin() + stage.find("<PinchZoom"), '\n') + 1) +
                              ":0: error: ";
  // Here the first part is a plain prefix of the line. For the files that cannot be read it stops
  // after the line number, leaving column and severity open.
  const std::pair<std::string, const char*> expected[] = {
      {pinchAt, "the PinchZoom's \"maxZoom\" 0 is not a zoom limit"},
      {pinchAt, "the PinchZoom's \"minZoom\" -1 is not a zoom limit"},
      {"stages/unused.stage:1:", "the stage \"unused\" cannot be read"},
      {"Prefabs/Extra/Unused.template:1:", "the template \"Prefabs/Extra/Unused\" cannot be read"},
      {"Prefabs/listItem.template:1:0: error: ", "has no Button on its object: the app puts the entry's action there"},
      {"data/en/story.xml:16:10: warning: ", "this text is 150.0 kB long"},
  };
  for (const auto& [where, says] : expected) {
    int found = 0;
    // Both conditions together give a bool, which adds 1 for a match and 0 otherwise.
    for (const std::string& line : run.lines) found += line.starts_with(where) && line.find(says) != std::string::npos;
    EXPECT_EQ(found, 1) << where << says << "\n" << run.output;
  }
  EXPECT_EQ(run.status, 1);
}

// A wrong path is thrown and not returned as status 1, which lets a caller tell it from a guide
// that was checked and has errors.
TEST(CheckGuide, MissingContentFolderIsAUsageProblem) {
  std::ostringstream out;
  EXPECT_THROW(runCheck(kFixtures / "no-such-guide", kFixtureApp, false, out), std::runtime_error);
}

}  // namespace
}  // namespace guide
