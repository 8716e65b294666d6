/*
 * Changes files under a watched folder and checks which paths each poll returns. A poll gives the
 * changes since the one before, as paths relative to the watched folder, sorted and without
 * duplicates, and then starts afresh. The tests compare whole lists, so a path too many fails as
 * much as one missing.
 */
#include "platform/io/FileWatcher.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"

using engine::FileWatcher;
using Files = std::vector<std::string>;

TEST(FileWatcher, ReportsWrittenMovedAndRemovedFilesOnceEach) {
  TempDir root;
  root.write("data/en/main.xml", "one");
  FileWatcher watcher(root.path);
  // What was there before the watcher was made is not a change.
  EXPECT_EQ(watcher.poll(), Files{});
  root.write("data/en/main.xml", "two");
  root.write("data/en/main.xml", "three");
  root.write("top.txt", "top");
  // Two writes to main.xml between polls give one entry.
  EXPECT_EQ(watcher.poll(), (Files{"data/en/main.xml", "top.txt"}));
  std::filesystem::rename(root.path / "top.txt", root.path / "data/moved.txt");
  std::filesystem::remove(root.path / "data/en/main.xml");
  // A rename counts for both names, the old and the new, so three paths come from two operations.
  EXPECT_EQ(watcher.poll(), (Files{"data/en/main.xml", "data/moved.txt", "top.txt"}));
  EXPECT_EQ(watcher.poll(), Files{});
}

TEST(FileWatcher, AFileIsReportedOnceItsWriterClosesIt) {
  TempDir root;
  FileWatcher watcher(root.path);
  {
    std::ofstream out(root.path / "half.xml");
    // The flush brings the text into the file while it is still open, so this poll could see half
    // a document. Nothing is reported until the stream closes at the end of the block.
    out << "<scene>" << std::flush;
    EXPECT_EQ(watcher.poll(), Files{});
  }
  EXPECT_EQ(watcher.poll(), Files{"half.xml"});
}

TEST(FileWatcher, FoldersMadeOrMovedInLaterAreWatchedAndTheirFilesReported) {
  TempDir root, elsewhere;
  elsewhere.write("Sounds/de/hello.wav", "x");
  FileWatcher watcher(root.path);
  // Folder and file are both made before the next poll, so the file must be found even if it was
  // written before its folder was being watched.
  root.write("data/de/main.xml", "made with its folder");
  std::filesystem::rename(elsewhere.path / "Sounds", root.path / "Sounds");
  // Capital letters sort before small ones, so Sounds comes first.
  EXPECT_EQ(watcher.poll(), (Files{"Sounds/de/hello.wav", "data/de/main.xml"}));
  root.write("data/de/list.xml", "later");
  root.write("Sounds/de/bye.wav", "later");
  EXPECT_EQ(watcher.poll(), (Files{"Sounds/de/bye.wav", "data/de/list.xml"}));
  // A folder moved out is no longer watched.
  std::filesystem::rename(root.path / "Sounds", elsewhere.path / "Gone");
  // Takes whatever the move itself reports, so that the last poll would show only the file written
  // afterwards.
  watcher.poll();
  elsewhere.write("Gone/de/after.wav", "x");
  EXPECT_EQ(watcher.poll(), Files{});
}

TEST(FileWatcher, AFolderThatCannotBeWatchedIsAnError) {
  EXPECT_THROW(FileWatcher(std::filesystem::temp_directory_path() / "guide-no-such-folder"), std::runtime_error);
}
