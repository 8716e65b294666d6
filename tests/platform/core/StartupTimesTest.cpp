/*
 * Checks how start-up time is divided among phases and when the report on it is given out. Spans
 * and add put time into the one process-wide StartupTimes, frameShown decides when start-up is
 * complete, and the tests read the numbers back from the report text. Because that object is
 * shared, the fixture restarts it before each test and removes the callback afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "platform/core/StartupTimes.h"

namespace {

using engine::StartupPhase;
using engine::StartupTimes;
using namespace std::chrono_literals;

// The milliseconds a row of the report gives as spent.
double spentIn(const std::string& report, const std::string& row) {
  // A row starts on a new line with two spaces, then its name, padding and number. A missing row
  // gives -1, so a check for at least 0 means that the row is there.
  std::smatch m;
  if (!std::regex_search(report, m, std::regex("\n  " + row + " +([0-9.]+)"))) return -1;
  return std::stod(m[1]);
}

class StartupTimesTest : public testing::Test {
 protected:
  void SetUp() override { times().begin(); }
  // The callback refers to local variables of the test that set it, so it must not stay behind in
  // the shared object.
  void TearDown() override { times().whenComplete(nullptr); }
  static StartupTimes& times() { return StartupTimes::process(); }
};

TEST_F(StartupTimesTest, AnInnerSpanPausesTheOuterOneSoNothingCountsTwice) {
  // Spins on the clock the spans use, so at least the given time has passed by that clock when it
  // returns.
  const auto busy = [](std::chrono::microseconds d) {
    const auto until = StartupTimes::Clock::now() + d;
    while (StartupTimes::Clock::now() < until) {
    }
  };
  {
    const StartupTimes::Span stage(StartupPhase::StageFiles);
    busy(2ms);
    {
      const StartupTimes::Span fonts(StartupPhase::Fonts);
      busy(20ms);
    }
    busy(2ms);
  }
  const std::string report = times().report();
  EXPECT_GE(spentIn(report, "fonts"), 20);
  EXPECT_GE(spentIn(report, "stage files"), 4);
  // The outer span owns only its own 2 + 2 ms. If the inner 20 ms counted here too, the row would
  // show at least 24. The bound of 20 leaves room for a slow machine.
  EXPECT_LT(spentIn(report, "stage files"), 20);
}

TEST_F(StartupTimesTest, TheReportComesOnceWithTheFirstFrameThatWaitsForNoPicture) {
  int reports = 0;
  std::string report;
  times().whenComplete([&](const std::string& r) {
    ++reports;
    report = r;
  });
  times().frameShown(false, false);  // no stage built yet: not the guide's first frame
  times().frameShown(true, true);    // the first frame, pictures still coming
  EXPECT_EQ(reports, 0);
  times().add(StartupPhase::Pictures, 5ms, StartupTimes::Clock::now());
  // The first frame with a stage and no picture outstanding completes the start-up and calls the
  // callback. The same frame again must not report a second time.
  times().frameShown(true, false);
  times().add(StartupPhase::Pictures, 50ms, StartupTimes::Clock::now());  // after: not counted
  times().frameShown(true, false);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(times().complete());
  for (const char* row : {"window", "GL context", "fonts", "stage files", "documents", "pictures"})
    EXPECT_GE(spentIn(report, row), 0) << row << " in\n" << report;
  // Exactly the 5 ms added before completion, as one picture. The later 50 ms would make it 55 and
  // two.
  EXPECT_DOUBLE_EQ(spentIn(report, "pictures"), 5.0);
  EXPECT_NE(report.find("(1 decoded"), std::string::npos) << report;
  EXPECT_TRUE(std::regex_search(report, std::regex("first frame +[0-9.]+\n  first complete frame +[0-9.]+\n")))
      << report;
}

}  // namespace
