/*
 * Checks how the log stores repeated lines, how readers get them back and what reaches standard
 * error. Equal lines in a row share one entry with a count, so entryCount can be far below
 * written, which counts each line. Readers get the lines spelled out again, up to a limit of
 * copies per run and of entries in all. Apart from the echo test, each test turns the echo off to
 * keep the output quiet.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/io/Log.h"

using engine::Log;

namespace {

std::vector<std::string> lines(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

}  // namespace

TEST(Log, ReadersGetTheLinesAsWrittenEachOnceThroughTakeNew) {
  Log log;
  log.setEcho(false);
  for (const char* l : {"Back!", "Back!", "Suma: 720", "Back!"}) log.write(l);
  EXPECT_EQ(log.takeNew(), lines({"Back!", "Back!", "Suma: 720", "Back!"}));
  // The last "Back!" is an entry of its own because "Suma: 720" ended the first run.
  EXPECT_EQ(log.entryCount(), 3u) << "the two first lines are one entry";
  // Joins an entry that takeNew has already read. The reader must get only the new line, not the
  // whole run.
  log.write("Back!");  // the run goes on
  log.write("None!");
  EXPECT_EQ(log.takeNew(), lines({"Back!", "None!"}));
  EXPECT_TRUE(log.takeNew().empty());
  // A position in the count of lines written. It still works when the next line only extends an
  // existing entry.
  const auto mark = log.written();
  log.write("None!");
  EXPECT_EQ(log.since(mark), lines({"None!"}));
  // 4 + 2 + 1 lines: lines() returns everything kept, whether or not it was taken before.
  EXPECT_EQ(log.lines().size(), 7u);
}

TEST(Log, AFailureEveryFrameStaysOneEntryAndReadsBackBounded) {
  Log log;
  log.setEcho(false);
  const std::uint64_t frames = 100000;
  for (std::uint64_t i = 0; i < frames; ++i) log.write("Failure in Spinner on 'Wheel' tick: broken");
  EXPECT_EQ(log.entryCount(), 1u);
  EXPECT_EQ(log.written(), frames);
  const auto read = log.takeNew();
  // The extra line is the note that stands for the copies left out.
  ASSERT_EQ(read.size(), Log::kMaxCopies + 1);
  EXPECT_EQ(read.front(), "Failure in Spinner on 'Wheel' tick: broken");
  EXPECT_EQ(read.back(), "... repeated " + std::to_string(frames - Log::kMaxCopies) + " more times");
}

TEST(Log, KeepsTheLastEntriesAndSaysHowManyLinesWentBefore) {
  Log log;
  log.setEcho(false);
  const std::size_t extra = 5;
  for (std::size_t i = 0; i < Log::kMaxEntries + extra; ++i) log.write("line " + std::to_string(i));
  EXPECT_EQ(log.entryCount(), Log::kMaxEntries);
  const auto kept = log.lines();
  // One more than the entries kept, for the note about dropped lines at the front.
  ASSERT_EQ(kept.size(), Log::kMaxEntries + 1);
  EXPECT_EQ(kept[0], "... 5 earlier lines dropped");
  EXPECT_EQ(kept[1], "line 5");
  // Positions go on counting dropped lines, so 1004 still means that all but the last line have
  // been seen.
  EXPECT_EQ(log.since(Log::kMaxEntries + extra - 1), lines({"line 1004"}));
}

TEST(Log, StandardErrorSeesARunOfRepeatsOnceWithItsCount) {
  Log log;
  // The echo stays on here, as standard error is what is compared.
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) log.write("Back!");
  log.write("None!");
  // The first is printed at once, and after kEchoEvery repeats their number is printed. One repeat
  // is left over, which flush reports in the singular.
  for (std::uint64_t i = 0; i < Log::kEchoEvery + 2; ++i) log.write("SLIDE");
  log.flush();
  log.flush();  // nothing more to say
  const std::string every = std::to_string(Log::kEchoEvery);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Back!\n... repeated 2 more times\nNone!\nSLIDE\n... repeated " +
                                                        every + " more times\n... repeated 1 more time\n");
}

TEST(Log, ThreadsMayWriteAtOnce) {
  Log log;
  log.setEcho(false);
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&log, t] {
      // Mixes texts of the threads with a common one, so that both new entries and growing runs
      // happen while others write.
      for (int i = 0; i < 2000; ++i) log.write(i % 2 == 0 ? "decoder " + std::to_string(t) : "tick");
    });
  for (auto& w : writers) w.join();
  EXPECT_EQ(log.written(), 8000u);
  EXPECT_LE(log.entryCount(), Log::kMaxEntries);
}
