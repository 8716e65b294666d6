// The live reload driven headless: a file of the guide is written between two commands of the
// driver, and the next frame shows what came of it.
#include "app/LiveReload.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileContents.h"
#include "app/Driver.h"
#include "app/Registration.h"
#include "platform/io/Log.h"

namespace guide {
namespace {

namespace fs = std::filesystem;
using guide::testing::fileContents;

const fs::path kSource = GUIDE_SOURCE_DIR;

// Only the first occurrence is changed. When `from` is missing the test is marked failed and the
// text comes back as it was, so a reworded fixture cannot turn an edit into a silent rewrite of
// the same file.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) ADD_FAILURE() << "no " << from;
  else text.replace(at, from.size(), to);
  return text;
}

// A copy of the live fixture, run by the driver with its content folder watched.
class LiveGuide : public ::testing::Test {
 protected:
  // The process state is reset before the App is built, because class-level fields outlive the
  // test that set them. The folder is emptied first as well: its name holds only the process id,
  // so the tests of one process use the same path in turn.
  void SetUp() override {
    engine::Log::instance().setEcho(false);
    engine::Log::instance().clear();
    resetProcessState();
    fs::remove_all(content_);
    fs::copy(kSource / "tests/fixtures/app/live", content_, fs::copy_options::recursive);
    AppOptions options;
    options.content = content_;
    options.preferencesInMemory = true;
    options.watch = true;
    app_ = std::make_unique<App>(options);
    driver_ = std::make_unique<Driver>(*app_, out_);
    app_->start();
    ask("frames 2");
    ask("tap Tile#0");  // the list "places", with the main screen in the history
    ask("drag listItem#4 0 600 60");
    ask("wait 10");  // the scroll comes to rest
    // Takes the lines logged while starting and scrolling. The tests count on each answer to "log"
    // holding only what came since the one before.
    ask("log");
  }
  void TearDown() override {
    // The driver holds a reference to the app, so it goes first; the watched folder is removed
    // once neither is left to look at it.
    driver_.reset();
    app_.reset();
    fs::remove_all(content_);
    engine::Log::instance().setEcho(true);
  }

  // Runs a line of the driver; its answer, if it gives one.
  std::string ask(const std::string& line, bool mayFail = false) {
    // Emptied before each line, so the answer belongs to this command alone. With `mayFail` a
    // refused command is accepted and its error text is still returned for the test to compare.
    out_.str("");
    EXPECT_TRUE(driver_->execute(line) || mayFail) << line << ": " << out_.str();
    std::string answer = out_.str();
    if (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
  }
  // Makes the parent folders, since a test may write a file whose folder the fixture does not
  // have. The stream is a temporary that closes at the end of its statement, so the text is on
  // disk before the next driver command.
  void write(const std::string& file, const std::string& text) {
    fs::create_directories((content_ / file).parent_path());
    std::ofstream(content_ / file) << text;
  }
  std::string original(const std::string& file) { return fileContents(kSource / "tests/fixtures/app/live" / file); }
  std::string title() { return ask("find header/Title"); }
  bool rebuilt() { return ask("log").find("the screen is built again") != std::string::npos; }

  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path content_ = fs::temp_directory_path() / ("guide-live-" + std::to_string(::getpid()));
  std::ostringstream out_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Driver> driver_;
};

TEST_F(LiveGuide, AChangedDocumentShowsAtTheNextFrameWithTheHistoryAndTheScrollKept) {
  const std::string state = ask("state");
  const std::string scrolled = ask("find slider");
  // Guards the comparison further down: if the drag had not moved the list, a rebuild that lost
  // the scroll would give the same rectangle and pass.
  ASSERT_EQ(scrolled.find("\"rect\": {\"x\": 0, \"y\": -5060,"), std::string::npos) << "the list is scrolled";
  write("data/en/places.xml", replaced(original("data/en/places.xml"), "<title>Places</title>", "<title>Sights</title>"));
  ask("frames 1");
  EXPECT_NE(title().find("\"text\": \"Sights\""), std::string::npos) << title();
  EXPECT_EQ(ask("state"), state);
  EXPECT_EQ(ask("find slider"), scrolled);
  EXPECT_TRUE(rebuilt());
}

TEST_F(LiveGuide, AChangeThatDoesNotReadKeepsTheScreenAndSaysWhyOnScreenAndInTheLog) {
  const std::string shown = title();
  write("data/en/places.xml", replaced(original("data/en/places.xml"), "</scene>", "</scen>"));
  ask("frames 1");
  EXPECT_EQ(title(), shown);
  EXPECT_NE(ask("find Noty/Message").find("\"text\": \"data/en/places.xml:50:3: mismatched tag\""), std::string::npos);
  // The whole answer is compared, so this also proves that one line was logged and that no rebuild
  // was announced.
  EXPECT_EQ(ask("log"), "{\"log\": [\"Live reload: data/en/places.xml:50:3: mismatched tag\"]}");
  // Mended, it shows; the toast went with the screen it was on.
  write("data/en/places.xml", replaced(original("data/en/places.xml"), "<title>Places</title>", "<title>Mended</title>"));
  ask("frames 1");
  EXPECT_NE(title().find("\"text\": \"Mended\""), std::string::npos) << title();
  // Looking for an object that is gone is a failed command, hence `mayFail`; the error text is the
  // proof that the toast is no longer there.
  EXPECT_EQ(ask("find Noty", true), "{\"error\": \"no object 'Noty'\"}");
}

TEST_F(LiveGuide, EachKindOfFileThatDoesNotReadIsToldAtItsPlace) {
  const std::string stage = fileContents(kSource / "resources/stages/list.stage");
  // `says` is matched as the start of the message. Where the parser's wording or column is of no
  // interest it stops early, as "data/settings.xml:1:" does after the line number. In the last
  // case both tags are renamed, so they still match and it is the element's name that has to be
  // refused.
  const struct {
    const char* file;
    std::string text;
    const char* says;
  } cases[] = {
      {"stages/list.stage", replaced(stage, "<Mask showMaskGraphic", "<Mask showMaskGrafic"),
       "stages/list.stage:9:9: Mask has no field 'showMaskGrafic'"},
      {"Pictures/photo.png", "not a picture", "Pictures/photo.png: the picture cannot be shown: "},
      {"data/settings.xml", "<settings><title>x</title>", "data/settings.xml:1:"},
      {"data/en/places.xml", replaced(replaced(original("data/en/places.xml"), "<scene>", "<screen>"), "</scene>", "</screen>"),
       "data/en/places.xml:"},
  };
  for (const auto& c : cases) {
    // The good text to put back afterwards: the fixture's own file, or the one from the resources
    // folder when the fixture gives nothing.
    const std::string before = original(c.file).empty() ? fileContents(kSource / "resources" / c.file) : original(c.file);
    write(c.file, c.text);
    ask("frames 1");
    const std::string log = ask("log");
    EXPECT_NE(log.find(std::string("Live reload: ") + c.says), std::string::npos) << c.file << ": " << log;
    EXPECT_EQ(log.find("built again"), std::string::npos) << c.file;
    EXPECT_NE(ask("find Noty/Message").find(std::string("\"text\": \"") + c.says), std::string::npos) << c.file;
    // Each case must end with a good file, or its error would carry over into the next. Calling
    // `rebuilt()` also uses up the log, which the next case's check for "built again" depends on.
    write(c.file, before);
    ask("frames 1");
    EXPECT_TRUE(rebuilt()) << c.file;
  }
}

TEST_F(LiveGuide, TheScreensStageAndTemplatesAreReadAgain) {
  const std::string stage = fileContents(kSource / "resources/stages/list.stage");
  // The stage comes from the resources folder but is written into the content folder, so a spacing
  // of 40 shows that the content folder's copy is the one read.
  write("stages/list.stage", replaced(stage, "spacing=\"8\"", "spacing=\"40\""));
  ask("frames 1");
  EXPECT_NE(ask("find slider").find("\"spacing\": 40"), std::string::npos);
  const std::string bar = fileContents(kSource / "resources/Prefabs/Screen.template");
  write("Prefabs/Screen.template", replaced(bar, "fontSize=\"52\"", "fontSize=\"30\""));
  ask("frames 1");
  EXPECT_NE(title().find("\"fontSize\": 30"), std::string::npos) << title();
}

TEST_F(LiveGuide, AWindowWaitingForInputStillLooksAtTheFolder) {
  ask("frames 1");
  const auto due = app_->world().nextFrameDue();
  ASSERT_TRUE(due);
  // At time 2.0, for example, the next frame must be due by 2.25 even with no input. The tiny
  // allowance covers rounding in the subtraction of the two times.
  EXPECT_LE(*due - app_->world().time(), 0.25 + 1e-9);
}

TEST_F(LiveGuide, ChangesThatDoNotConcernTheScreenLeaveIt) {
  const std::string object = ask("find listItem#0");
  // Another screen's document, a stage not showing, a file no screen reads.
  write("data/en/other.xml", replaced(original("data/en/other.xml"), "<title>Other</title>", "<title>Else</title>"));
  write("stages/info.stage", fileContents(kSource / "resources/stages/info.stage"));
  write("notes.txt~", "draft");
  ask("frames 1");
  EXPECT_FALSE(rebuilt());
  // A picture the screen shows.
  write("Pictures/photo.png", fileContents(kSource / "tests/fixtures/app/live/Pictures/photo.png"));
  // The bytes written are those the fixture copy already had, so it is the writing of a file in
  // use that brings the rebuild, not a difference in its contents.
  ask("frames 1");
  EXPECT_TRUE(rebuilt());
  EXPECT_EQ(ask("find listItem#0"), object);
}

}  // namespace
}  // namespace guide
