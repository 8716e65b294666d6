// The XML Schema lexical forms of numbers.

#include "documents/reading/Lexical.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace Assets::Scripts::Entities::Reading;

// White space around the number is dropped, but none is allowed inside. Leading zeros do not count
// towards the range, so thirty digits can still mean 1, while 2147483648, one above the largest
// value, is refused and does not wrap round.
TEST(Lexical, Int) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // The smallest value is written as a subtraction because 2147483648 does not fit an int. The
    // no-break space is a literal of its own, or the "1" after it would be read as part of the hex
    // escape.
    const Case cases[] = {
        {"2", 2},
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"007", 7},
        {" \t\r\n12\n ", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"000000000000000000000000000001", 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"two", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"\xC2\xA0" "1", std::nullopt},  // no-break space is not XML white space
        {"\f1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInt(c.text), c.value) << '"' << c.text << '"';
    }
}

// A sign is allowed as long as the value stays in 0 to 255: "-0" is 0, but "-1" is refused. 256 is
// refused too and does not become 0.
TEST(Lexical, UnsignedByte) {
    struct Case {
        const char* text;
        std::optional<std::uint8_t> value;
    };
    const Case cases[] = {
        {"0", 0},   {"255", 255}, {"+255", 255}, {"-0", 0},   {" 17 ", 17},         {"0000255", 255},
        {"256", std::nullopt},    {"-1", std::nullopt},      {"", std::nullopt}, {"1.0", std::nullopt},
        {"ff", std::nullopt},     {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseUnsignedByte(c.text), c.value) << '"' << c.text << '"';
    }
}

// Numbers out of range are not errors: too large gives infinity, too small gives zero, even with
// an exponent that itself overflows an integer. A comma is refused both as decimal mark and
// between thousands. Infinity has just the spellings "INF" and "-INF".
TEST(Lexical, FloatForms) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"1.5", 1.5F},
        {"-1.5", -1.5F},
        {"+1.5", 1.5F},
        {"1", 1.0F},
        {"1.", 1.0F},
        {".5", 0.5F},
        {"-.5", -0.5F},
        {"1e3", 1000.0F},
        {"1E3", 1000.0F},
        {"1.5e-3", 0.0015F},
        {"1.5E+3", 1500.0F},
        {" 80.5\r\n", 80.5F},
        {"0.1", 0.1F},
        {"16777217", 16777216.0F},  // the nearest float
        {"INF", inf},
        {"-INF", -inf},
        {"1e39", inf},
        {"-1e39", -inf},
        {"1e99999999999999999999", inf},
        {"1e-99999999999999999999", 0.0F},
        {"0.0000000000000000000000000000000000000000000000001", 0.0F},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"1,5", std::nullopt},
        {"1.000,5", std::nullopt},
        {"1,000.5", std::nullopt},
        {".", std::nullopt},
        {"e3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.5.2", std::nullopt},
        {"0x1p3", std::nullopt},
        {"inf", std::nullopt},
        {"Infinity", std::nullopt},
        {"+INF", std::nullopt},
        {"nan", std::nullopt},
        {"-NaN", std::nullopt},
        {"NAN", std::nullopt},
        {"1.5f", std::nullopt},
        {"1 .5", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = parseFloat(c.text);
        // Both sides must agree on having a value before either is read; a mismatch ends the test,
        // so the rows after it are not tried.
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (parsed) {
            EXPECT_EQ(*parsed, *c.value) << '"' << c.text << '"';
        }
    }
}

// These values cannot go in the table above: NaN is unequal to itself, and -0 compares equal to 0,
// so the sign bit has to be looked at on its own.
TEST(Lexical, FloatNonFiniteAndSignedValues) {
    const auto nan = parseFloat("NaN");
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(*nan));
    const auto negativeZero = parseFloat("-0");
    ASSERT_TRUE(negativeZero);
    EXPECT_TRUE(std::signbit(*negativeZero));
    // Underflow keeps the sign: the result equals zero but is negative.
    const auto negativeUnderflow = parseFloat("-1e-60");
    ASSERT_TRUE(negativeUnderflow);
    EXPECT_EQ(*negativeUnderflow, 0.0F);
    EXPECT_TRUE(std::signbit(*negativeUnderflow));
    // 1e-40 lies below the smallest normal float, about 1.18e-38, but can still be held with less
    // precision, so it must not turn into zero.
    const auto subnormal = parseFloat("1e-40");
    ASSERT_TRUE(subnormal);
    EXPECT_GT(*subnormal, 0.0F);
}

// The exact comparison fails if the value passes through a float on the way. 1e300 is far outside
// the range of a float but fits a double; 1e309 exceeds the largest double, about 1.8e308, and
// gives infinity.
TEST(Lexical, DoubleKeepsItsPrecision) {
    EXPECT_EQ(parseDouble("45.2671352"), 45.2671352);
    EXPECT_EQ(parseDouble("1e300"), 1e300);
    EXPECT_EQ(parseDouble("1e309"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseDouble("-INF"), -std::numeric_limits<double>::infinity());
    EXPECT_FALSE(parseDouble("19,85"));
    EXPECT_FALSE(parseDouble(""));
}

// Four spellings are accepted, with white space around them allowed. Capitals are refused, and so
// is "01", although the integer parser takes leading zeros.
TEST(Lexical, Boolean) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    const Case cases[] = {
        {"true", true}, {"1", true}, {" true ", true}, {"false", false}, {"0", false},
        {"TRUE", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"01", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseBoolean(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
