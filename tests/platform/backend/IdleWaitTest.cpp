// How long the window loop sleeps between frames.
#include <gtest/gtest.h>

#include <limits>

#include "platform/backend/window/IdleWait.h"

namespace engine::backend {
namespace {

// Checks, case by case, the seconds `idleWait` returns from the next due time, the current time
// and whether input has settled; each row holds its arguments, the expected wait and a message for
// failures.
struct WaitCase {
  const char* what;
  std::optional<double> due;
  bool inputSettled;
  double wait;
};

class Sleeping : public ::testing::TestWithParam<WaitCase> {};

TEST_P(Sleeping, UntilInputOrTheNextDueTime) {
  // With the clock at 100, a due time of 160 is 60 seconds off and is cut to kLongestIdle, while
  // 99 would give -1 and becomes 0.
  const double now = 100;
  EXPECT_NEAR(idleWait(GetParam().due, now, GetParam().inputSettled), GetParam().wait, 1e-9) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sleeping,
    ::testing::Values(WaitCase{"nothing due: only input wakes it, checked now and then", std::nullopt, true, kLongestIdle},
                      WaitCase{"a frame due now", 100.0, true, 0},
                      WaitCase{"a time gone by", 99.0, true, 0},
                      WaitCase{"a routine in a tenth", 100.1, true, 0.1},
                      WaitCase{"a routine in a minute", 160.0, true, kLongestIdle},
                      WaitCase{"input not yet seen", std::nullopt, false, 0},
                      WaitCase{"no time to trust", std::numeric_limits<double>::quiet_NaN(), true, 0}));

}  // namespace
}  // namespace engine::backend
