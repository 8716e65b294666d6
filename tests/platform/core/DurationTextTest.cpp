/*
 * Checks how seconds become text: the fraction is cut off, not rounded, and whole days and a dot
 * stand in front once there are any.
 */
#include "platform/core/DurationText.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DurationText, WholeSecondsAsHoursMinutesAndSecondsWithTheDaysInFront) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},          {0.99, "00:00:00"},        {59.999, "00:00:59"},   {187.9, "00:03:07"},
      {3599.9, "00:59:59"},     {3600, "01:00:00"},        {86399.9, "23:59:59"},  {86400, "1.00:00:00"},
      {93784.5, "1.02:03:04"},  {864000 * 12, "120.00:00:00"}, {-0.5, "00:00:00"},  {-5.5, "-00:00:05"},
      {NAN, "00:00:00"},        {INFINITY, "00:00:00"},    {1e300, "1000000000.00:00:00"},
  };
  // 93784.5 is 86400 + 7200 + 180 + 4.5, hence 1.02:03:04; -0.5 cuts to zero and so loses its
  // sign.
  for (const auto& c : cases) EXPECT_EQ(engine::durationText(c.seconds), c.text) << c.seconds;
}
