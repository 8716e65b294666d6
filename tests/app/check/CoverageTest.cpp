/*
 * Compares the whole translation coverage report, as a table and as JSON, for one small guide in
 * two languages. Whether a document is stale depends on when its files were written, and a copy
 * does not keep a known order of times, so the fixture copies the guide to a temporary folder and
 * sets every time itself. Both tests then read the same state through coverage(), and their
 * expected texts must change together.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "CheckRun.h"

namespace guide::check {
namespace {

namespace fs = std::filesystem;

// The coverage guide copied, with its files' times set: "places" was changed in rs an hour after
// its translation, "main" in en after rs. "history" is rs only, "notes" en only.
class CoverageTest : public ::testing::Test {
 protected:
  // Order matters: all files first get one common time, and the chosen ones are moved afterwards.
  // The other way round the common time would wipe out the differences.
  void SetUp() override {
    guide_ = fs::temp_directory_path() / ("guide-coverage-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would make the copy fail on files that
    // already exist.
    fs::remove_all(guide_);
    fs::copy(guide::testing::kCheckFixtures / "coverage", guide_, fs::copy_options::recursive);
    // A day back, so that the times set an hour later still lie in the past.
    const auto then = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& entry : fs::recursive_directory_iterator(guide_)) fs::last_write_time(entry.path(), then);
    fs::last_write_time(guide_ / "data/rs/places.xml", then + std::chrono::hours(1));
    fs::last_write_time(guide_ / "data/en/main.xml", then + std::chrono::hours(1));
    // Written in one go, seconds apart: not stale.
    fs::last_write_time(guide_ / "data/rs/history.xml", then + std::chrono::seconds(20));
  }
  void TearDown() override { fs::remove_all(guide_); }

  // The status is expected to be 0 although the guide has missing and stale documents: coverage
  // informs and does not fail.
  std::string coverage(bool json) const {
    std::ostringstream out;
    EXPECT_EQ(runCoverage(guide_, guide::testing::kAppResources, json, out), 0);
    return out.str();
  }

  fs::path guide_;
};

// "history" falls back in en because rs, the default language, has it; "notes" is missing in rs,
// where there is nothing to fall back to. One picture of two gives 50%, and where nothing is used
// the table says so in place of a share of zero.
TEST_F(CoverageTest, TableOfDocumentsByLanguageAndTheShareOfOwnResources) {
  EXPECT_EQ(coverage(false),
            "document  rs       en\n"
            "history   present  falls back\n"
            "main      present  present\n"
            "notes     missing  present\n"
            "places    present  stale\n"
            "(stale: the rs document was written after this one; falls back: missing, shown in rs instead)\n"
            "\n"
            "of its own  rs             en\n"
            "pictures    1 of 2 (50%)   1 of 2 (50%)\n"
            "sounds      1 of 1 (100%)  1 of 1 (100%)\n"
            "clips       none used      none used\n");
}

// Carries the bare counts and no percentages, so unused clips are simply 0 of 0.
TEST_F(CoverageTest, TheSameForTools) {
  EXPECT_EQ(coverage(true),
            "{\"defaultLanguage\": \"rs\", \"languages\": [\"rs\", \"en\"], \"documents\": ["
            "{\"name\": \"history\", \"languages\": {\"rs\": \"present\", \"en\": \"falls back\"}}, "
            "{\"name\": \"main\", \"languages\": {\"rs\": \"present\", \"en\": \"present\"}}, "
            "{\"name\": \"notes\", \"languages\": {\"rs\": \"missing\", \"en\": \"present\"}}, "
            "{\"name\": \"places\", \"languages\": {\"rs\": \"present\", \"en\": \"stale\"}}], \"resources\": {"
            "\"rs\": {\"pictures\": {\"own\": 1, \"used\": 2}, \"sounds\": {\"own\": 1, \"used\": 1}, "
            "\"clips\": {\"own\": 0, \"used\": 0}}, "
            "\"en\": {\"pictures\": {\"own\": 1, \"used\": 2}, \"sounds\": {\"own\": 1, \"used\": 1}, "
            "\"clips\": {\"own\": 0, \"used\": 0}}}}\n");
}

}  // namespace
}  // namespace guide::check
