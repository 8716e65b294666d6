// `guide shots` drawn by several processes writes and tells exactly what one process does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "FileContents.h"

namespace fs = std::filesystem;
using guide::testing::fileContents;

namespace {

// The status stays -1 unless the command ended by exiting, so it cannot be taken for success.
struct ShotsRun {
  int status = -1;
  std::string err;
};

ShotsRun shots(const fs::path& content, const fs::path& out, int jobs) {
  // The error file lies beside the output folder, not in it, so it stays out of the file
  // comparison.
  const fs::path errors = out.string() + ".err";
  // The sanitizer's leak check trips over the GL driver's thread-local storage at exit.
  const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:intercept_tls_get_addr=0\" timeout 240 " +
                              std::string(GUIDE_EXECUTABLE) + " shots '" + content.string() + "' --out '" +
                              out.string() + "' --size 270x480 --jobs " + std::to_string(jobs) + " 2> '" +
                              errors.string() + "'";
  ShotsRun run;
  const int status = std::system(command.c_str());
  // `std::system` returns a wait status, not the exit code: an exit with 3 arrives as 768 on Linux
  // and has to be unpacked. A run cut off by `timeout` also gives a nonzero status.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = fileContents(errors);
  return run;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Every occurrence is replaced, and the search goes on after the inserted text, so a replacement
  // that contains `from` is not replaced again.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

TEST(ShotsCommand, SeveralProcessesWriteAndTellWhatOneDoes) {
  const fs::path root = fs::temp_directory_path() / ("guide-shots-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path content = root / "content";
  fs::copy(fs::path(GUIDE_SOURCE_DIR) / "tests/fixtures/app/live", content, fs::copy_options::recursive);
  // A second language whose main screen shows a picture that does not decode (a log line) and
  // whose other screens fall back to the first language's.
  fs::create_directories(content / "data/de");
  std::string main = fileContents(content / "data/en/main.xml");
  // 14 is the length of "Pictures/photo". The fixture's main screen must name that picture, since
  // `replace` throws when the position is not found.
  main.replace(main.find("Pictures/photo"), 14, "Pictures/junk");
  std::ofstream(content / "Pictures/junk.png") << "not a picture";
  std::ofstream(content / "data/de/main.xml") << main;

  const ShotsRun one = shots(content, root / "one", 1);
  const ShotsRun three = shots(content, root / "three", 3);
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(three.status, 0) << three.err;
  EXPECT_NE(one.err.find("picture 'Pictures/junk' cannot be shown"), std::string::npos) << one.err;
  EXPECT_NE(one.err.find("guide shots: 6 screens written to"), std::string::npos) << one.err;
  // The output folder is the one thing that may differ between the two runs, so both are rewritten
  // to OUT. All the rest must agree, the order of the lines included, however the three processes
  // shared the work.
  EXPECT_EQ(replaced(three.err, (root / "three").string(), "OUT"), replaced(one.err, (root / "one").string(), "OUT"));
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "one")) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), root / "one");
    // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the bytes of
    // two pictures.
    EXPECT_TRUE(fileContents(root / "three" / relative) == fileContents(entry.path())) << relative << " differs";
    pictures += relative.extension() == ".png";
  }
  // Agrees with the six screens the command reports, and keeps the loop from passing over an empty
  // folder.
  EXPECT_EQ(pictures, 6);
  fs::remove_all(root);
}

}  // namespace
