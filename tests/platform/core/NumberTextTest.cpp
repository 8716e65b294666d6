/*
 * Pins the text of numbers in general form: up to seven significant digits for float and fifteen
 * for double, no trailing zeros, and an exponent for very large or small values.
 */
#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(NumberText, WritesTheGeneralForm) {
  const struct {
    float value;
    const char* text;
  } singles[] = {
      {540, "540"},          {120.5f, "120.5"},         {-120.5f, "-120.5"},   {0.1f, "0.1"},
      {1.0f / 3, "0.3333333"}, {1234567, "1234567"},    {12345678, "1.234568E+07"}, {1e7f, "1E+07"},
      {0.0001f, "0.0001"},   {0.000015f, "1.5E-05"},    {0, "0"},              {-0.0f, "0"},
      {std::numeric_limits<float>::infinity(), "Infinity"}, {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::nanf(""), "NaN"},
  };
  // 12345678 has eight digits, so it is rounded to 1.234568 and takes an exponent; 1234567 still
  // fits.
  for (const auto& c : singles) EXPECT_EQ(engine::generalNumber(c.value), c.text) << c.text;

  const struct {
    double value;
    const char* text;
  } doubles[] = {{900, "900"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {4840.25, "4840.25"}, {1e15, "1E+15"}};
  for (const auto& c : doubles) EXPECT_EQ(engine::generalNumber(c.value), c.text) << c.text;
}
