// `guide shots --watch` keeps its contact sheet current: after a change only the shots made of
// the changed files are drawn again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileContents.h"
#include "app/ContactSheet.h"
#include "app/LocalPainter.h"
#include "app/Registration.h"
#include "platform/io/Log.h"

namespace guide {
namespace {

namespace fs = std::filesystem;
using guide::testing::fileContents;

// Gives each test its own copy of the live fixture, with an app, a painter and a contact sheet
// working on it, so that tests can rewrite content files without touching the source tree.
class Sheet : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::instance().setEcho(false);
    // Comes before the App is made, so that it does not start with class-level state from an
    // earlier test.
    resetProcessState();
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(GUIDE_SOURCE_DIR) / "tests/fixtures/app/live", root_ / "content", fs::copy_options::recursive);
    AppOptions options;
    options.content = root_ / "content";
    options.preferencesInMemory = true;
    options.screenSize = {270, 480};
    app_ = std::make_unique<App>(options);
    std::string why;
    drawing_ = Drawing::attach(*app_, "headless", why);
    // TearDown runs after a skip as well; painter_ and sheet_ are still null then, and resetting a
    // null pointer does nothing.
    if (!drawing_) GTEST_SKIP() << "no drawing here: " << why;
    painter_ = std::make_unique<LocalPainter>(*app_, *drawing_, root_ / "out");
    sheet_ = std::make_unique<ContactSheet>(root_ / "content", root_ / "out", err_);
  }
  void TearDown() override {
    // The reverse of the order of creation: the painter was built from the app and the drawing, so
    // it goes before them.
    sheet_.reset();
    painter_.reset();
    drawing_.reset();
    app_.reset();
    fs::remove_all(root_);
    engine::Log::instance().setEcho(true);
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // the sheet reads it.
  void write(const std::string& file, const std::string& text) { std::ofstream(root_ / "content" / file) << text; }
  std::string content(const std::string& file) { return fileContents(root_ / "content" / file); }
  std::string shot(const std::string& name) { return fileContents(root_ / "out/en" / name); }

  // The process id keeps test runs going on at the same time out of each other's folders.
  const fs::path root_ = fs::temp_directory_path() / ("guide-sheet-" + std::to_string(::getpid()));
  std::ostringstream err_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Drawing> drawing_;
  std::unique_ptr<LocalPainter> painter_;
  std::unique_ptr<ContactSheet> sheet_;
};

TEST_F(Sheet, OnlyTheShotsMadeOfAChangedFileAreDrawnAgain) {
  // The first update draws all three shots and gives the pictures the later ones are compared
  // with.
  ASSERT_EQ(sheet_->update(*painter_), 3);
  const std::string main = shot("main-main.png"), places = shot("list-places.png"), other = shot("list-other.png");
  std::string text = content("data/en/places.xml");
  // "Place 1~" is 8 characters long. If the fixture lost it, find would return npos and replace
  // would throw, so the test cannot pass on an unchanged file.
  text.replace(text.find("Place 1~"), 8, "Bridge~");
  write("data/en/places.xml", text);
  write("notes.txt", "no screen reads this");
  sheet_->changed({"data/en/places.xml", "notes.txt"}, *app_);
  EXPECT_EQ(sheet_->update(*painter_), 1);
  EXPECT_NE(shot("list-places.png"), places);
  EXPECT_EQ(shot("list-other.png"), other);
  EXPECT_EQ(shot("main-main.png"), main);
  // A picture every screen shows.
  write("Pictures/photo.png", content("Pictures/photo.png"));
  // The picture was written back with the same bytes, so the three redraws do not depend on its
  // content being different.
  sheet_->changed({"Pictures/photo.png"}, *app_);
  EXPECT_EQ(sheet_->update(*painter_), 3);
  EXPECT_NE(fileContents(root_ / "out/index.html").find("list-other.png"), std::string::npos);
}

TEST_F(Sheet, AChangeThatDoesNotReadIsToldAndItsShotsStay) {
  ASSERT_EQ(sheet_->update(*painter_), 3);
  std::string text = content("data/en/other.xml");
  // The end tag no longer matches its start tag, which makes the document unreadable.
  text.replace(text.find("</scene>"), 8, "</scen>");
  write("data/en/other.xml", text);
  sheet_->changed({"data/en/other.xml"}, *app_);
  EXPECT_EQ(sheet_->update(*painter_), 0);
  EXPECT_NE(err_.str().find("guide shots: data/en/other.xml:50:3: mismatched tag"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace guide
