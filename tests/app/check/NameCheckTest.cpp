/*
 * Runs the whole guide check over a fixture guide full of mistyped names and compares its report
 * with a table, then asks the name lookup and its catalog the same kind of question directly. Each
 * table row becomes one parameterised test that looks for the row's place, severity and part of
 * the message. A separate test compares the number of findings with the number of rows, so that
 * neither a lost finding nor an extra one passes. A mistyped name added to the fixture therefore
 * needs a row here too.
 */
#include "app/check/NameCheck.h"

#include <gtest/gtest.h>

#include "CheckRun.h"

namespace guide::check {
namespace {

using guide::testing::ExpectedFinding;

// Serves both as the guide for the full check and as a root of the resource store in the direct
// tests, so a file added or renamed there can change the results of both.
const std::filesystem::path kNames = guide::testing::kCheckFixtures / "names";

// Every name mistyped in the "names" guide, and what the check says it was meant as.
const std::vector<ExpectedFinding> kMisspelt = {
    // The extensions looked for stand between the name and the guess.
    {"data/en/main.xml:14:58", "error", "); did you mean \"Sounds/en/hello\"?"},
    {"data/en/main.xml:15:61", "error", "); did you mean \"Clips/intro\"?"},
    {"data/en/main.xml:21:61", "error", "the action \"galery\" names no stage: there is no stages/galery.stage in the "
                                        "guide or the app; did you mean \"gallery\"?"},
    {"data/en/main.xml:22:61", "error", "the action \"Info\" names no stage: there is no stages/Info.stage in the guide "
                                        "or the app; actions are matched exactly, capitals and small letters too: did "
                                        "you mean \"info\"?"},
    {"data/en/main.xml:23:82", "error", "no document \"old-brige\" in any language; did you mean \"old-bridge\"?"},
    {"data/en/main.xml:24:82", "error", "no document \"Old-Bridge\" in any language; the file is "
                                        "\"data/en/old-bridge.xml\", which differs only in capitals and small "
                                        "letters; phones tell them apart in file names, so write \"old-bridge\""},
    {"data/en/main.xml:27:15", "error", "); did you mean \"Pictures/old-bridge\"?"},
    {"data/en/main.xml:28:15", "error", "the file is \"Pictures/old-bridge.png\", which differs only in capitals and "
                                        "small letters; phones tell them apart in file names, so write "
                                        "\"Pictures/old-bridge\""},
    {"data/en/main.xml:29:15", "error", "); the file is \"Pictures/photo.PNG\", and the guide looks for the extension "
                                        "in small letters (.png): rename the file"},
    {"data/en/main.xml:30:61", "error", "the action \"bakc\" names no stage: there is no stages/bakc.stage in the "
                                        "guide or the app; did you mean \"back\"?"},
    {"data/en/main.xml:33:86", "warning", "language \"EN\" has no documents: every screen would fall back to en; did "
                                          "you mean \"en\"?"},
    {"data/en/tower.xml:22:7", "error", "); did you mean \"Models/tower\"?"},
    // Names nothing is close to are reported without a guess.
    {"data/en/main.xml:35:61", "error", "there is no stages/slideshow.stage in the guide or the app"},
    {"data/en/main.xml:36:15", "error", "no picture \"Pictures/elsewhere\" in the guide or the app"},
    {"data/en/main.xml:36:81", "error", "no document \"nothing-like-it\" in any language"},
};

// One instance per row of the table; the rows share a single report.
class MisspeltNameTest : public ::testing::TestWithParam<ExpectedFinding> {
 protected:
  // The static local makes the first caller run the check and every later row in the same process
  // read that result. The rows must not change it, hence the const reference.
  static const guide::testing::CheckRun& run() {
    static const guide::testing::CheckRun names = guide::testing::runGuideCheck(kNames);
    return names;
  }
};

// A row gives just a part of the message, often starting at "); " where the list of extensions
// ends. The count must be exactly 1: 0 means the fault was missed, 2 that it was reported twice at
// one place.
TEST_P(MisspeltNameTest, IsReportedWithTheNameMeant) {
  const ExpectedFinding& expected = GetParam();
  EXPECT_EQ(run().count(expected.where, expected.severity, expected.says), 1)
      << expected.where << ": " << expected.says << "\nreport:\n" << run().output;
}

INSTANTIATE_TEST_SUITE_P(NamesGuide, MisspeltNameTest, ::testing::ValuesIn(kMisspelt));

// The rows for far names match a part of the message, so they would still pass if a guess were
// added after it. Here the whole line of each such finding is searched for one.
TEST(NameCheck, NamesGuideReportsNothingElseAndNoGuessForFarNames) {
  const auto run = guide::testing::runGuideCheck(kNames);
  EXPECT_EQ(run.findings.size(), kMisspelt.size()) << run.output;
  for (const std::string& line : run.findings) {
    if (line.find("slideshow") != std::string::npos || line.find("elsewhere") != std::string::npos ||
        line.find("nothing-like-it") != std::string::npos) {
      EXPECT_EQ(line.find("did you mean"), std::string::npos) << line;
    }
  }
}

// Where the file system ignores case (as on many authors' computers) the store finds a file that
// a phone would not; the catalog tells by the names as they are spelt on the disc.
TEST(NameCheck, AFileFoundOnlyByIgnoringCaseIsAnError) {
  engine::ResourceStore store;
  store.addRoot(kNames);
  NameCheck names(store);
  EXPECT_EQ(names.foundIgnoringCase("Pictures/old-bridge", engine::ResourceKind::Picture, "picture"), std::nullopt);
  // The same picture as above with two capitals: the exact spelling gives no result, this one
  // gives the full message. The third argument is the wording that opens the message, not the name
  // looked up.
  EXPECT_EQ(names.foundIgnoringCase("Pictures/Old-Bridge", engine::ResourceKind::Picture, "picture \"Pictures/Old-Bridge\""),
            "picture \"Pictures/Old-Bridge\" is found on this computer only because its file system ignores case; a "
            "phone's does not, and finds nothing there: the file is \"Pictures/old-bridge.png\", which differs only in "
            "capitals and small letters; phones tell them apart in file names, so write \"Pictures/old-bridge\"");
  // The last argument is the folder to leave out of the advice: the lookup is for "data/en/Main",
  // but the author is told to write "main", as documents are named without their folder.
  const auto document = names.foundIgnoringCase("data/en/Main", engine::ResourceKind::Text, "document \"Main\"", "data/en/");
  ASSERT_TRUE(document.has_value());
  EXPECT_TRUE(document->ends_with("so write \"main\"")) << *document;
}

// Paths come back without extension, and relative to the folder when one is given. With both roots
// added, "data/en" still yields exactly these four documents in this order, while the pictures
// hold names from the guide and from the app.
TEST(NameCheck, CandidatesAreWhatTheLayersHoldByKind) {
  engine::ResourceStore store;
  store.addRoot(kNames);
  store.addRoot(guide::testing::kAppResources);
  ResourceCatalog catalog(store);
  const auto documents = catalog.paths(engine::ResourceKind::Text, "data/en");
  EXPECT_EQ(documents, (std::vector<std::string>{"main", "old-bridge", "old-bridge-list", "tower"}));
  const auto pictures = catalog.paths(engine::ResourceKind::Picture);
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), "Pictures/old-bridge"), pictures.end());
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), "icons/Home"), pictures.end());  // the app's own
  // The store looks for its extensions as written: a capital one is not a picture on a phone.
  EXPECT_EQ(std::find(pictures.begin(), pictures.end(), "Pictures/photo"), pictures.end());
  // Unlike the listed paths, this result keeps the extension, since the extension is where the
  // spelling differs: "photo.PNG" is missing from the pictures above but is found here.
  EXPECT_EQ(catalog.caseOnlyMatch("Pictures/photo", engine::ResourceKind::Picture), "Pictures/photo.PNG");
}

}  // namespace
}  // namespace guide::check
