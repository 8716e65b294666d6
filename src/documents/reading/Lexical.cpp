/*
 * Turns the text of XML values into integers, reals and booleans, giving none where the form or
 * range is wrong. Integers are first split into sign and digits, then summed with a cap, and each
 * parser checks the range itself. Reals have their form checked before the standard conversion
 * runs, and that check also settles which way an out-of-range value went. The functions share no
 * state.
 */
#include "documents/reading/Lexical.h"

#include "platform/core/Trim.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Assets::Scripts::Entities::Reading {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    // Refusing empty text here is what makes blank content and a lone sign fail as integers.
    if (text.empty()) return false;
    for (const char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

// Decimal digits as a value, saturating just beyond `limit`.
std::uint64_t digitsValue(std::string_view digits, std::uint64_t limit) {
    // Stopping at the first excess keeps the sum from wrapping however many digits follow. With
    // limit 255, "300" goes 3, 30, 300 and returns 256, which callers see as too large.
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) return limit + 1;
    }
    return value;
}

// Sign and magnitude digits of an integer form; none when the form is wrong.
struct IntegerForm {
    bool negative = false;
    std::string_view digits;
};

// The digits are a view into the caller's text, so the form must not outlive it. Only one sign is
// taken, and white space after it fails the digit test.
std::optional<IntegerForm> integerForm(std::string_view text) {
    text = engine::trim(text);
    IntegerForm form;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        form.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!allDigits(text)) return std::nullopt;
    form.digits = text;
    return form;
}

// Checks the mantissa-and-exponent form; `isLarge` tells, for a form whose value is out of the
// type's range, whether it overflowed (true) or underflowed.
bool isDecimalForm(std::string_view text, bool& isLarge) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t integerDigits = 0;
    std::size_t leadingZeros = 0;
    bool seenNonZero = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        ++integerDigits;
        if (text[i] != '0') seenNonZero = true;
        // Zeros count as leading only until the first other digit: "0070" has two.
        if (!seenNonZero) ++leadingZeros;
    }
    std::size_t fractionDigits = 0;
    std::size_t fractionZerosBeforeFirstNonZero = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            ++fractionDigits;
            if (text[i] != '0') seenNonZero = true;
            if (!seenNonZero) ++fractionZerosBeforeFirstNonZero;
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
    if (integerDigits + fractionDigits == 0) return false;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t exponentBegin = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            // The cap keeps a very long exponent from overflowing, while the loop still consumes
            // its remaining digits so that the form check reaches the end.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == exponentBegin) return false;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return false;
    // Decimal exponent of the first significant digit, position 1 meaning the units digit.
    const long long significantIntegerDigits = static_cast<long long>(integerDigits - leadingZeros);
    // "12e400" gives position 2, and 2 + 400 is above 0, so it is large. "0.001e-400" has no
    // significant integer digit and two fraction zeros, so -2 - 400 marks it as small.
    const long long firstDigitPosition = significantIntegerDigits > 0
                                             ? significantIntegerDigits
                                             : -static_cast<long long>(fractionZerosBeforeFirstNonZero);
    isLarge = firstDigitPosition + exponent > 0;
    return true;
}

template <class Real>
std::optional<Real> parseReal(std::string_view text) {
    text = engine::trim(text);
    // The special names are matched exactly, case included. Other spellings that from_chars would
    // take, such as "inf", are stopped by the form check below.
    if (text == "INF") return std::numeric_limits<Real>::infinity();
    if (text == "-INF") return -std::numeric_limits<Real>::infinity();
    if (text == "NaN") return std::numeric_limits<Real>::quiet_NaN();
    bool isLarge = false;
    // Passing this check also guarantees that the text is not empty, which the front() calls below
    // rely on.
    if (!isDecimalForm(text, isLarge)) return std::nullopt;
    const bool negative = text.front() == '-';
    if (text.front() == '+') text.remove_prefix(1);  // from_chars takes no '+'
    Real value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value untouched when out of range, so it is chosen here: "-1e400"
    // becomes minus infinity and "-1e-400" becomes -0.
    if (error == std::errc::result_out_of_range) {
        value = isLarge ? std::numeric_limits<Real>::infinity() : Real{0};
        return negative ? -value : value;
    }
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> parseInt(std::string_view text) {
    const auto form = integerForm(text);
    if (!form) return std::nullopt;
    // The magnitude of the lowest 32-bit value; the highest positive one is one less, hence the
    // two different tests below.
    constexpr std::uint64_t largestMagnitude = 2147483648ULL;
    const std::uint64_t magnitude = digitsValue(form->digits, largestMagnitude);
    if (form->negative) {
        if (magnitude > largestMagnitude) return std::nullopt;
        // Negated in 64 bits, since 2147483648 itself does not fit the 32-bit type.
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > largestMagnitude - 1) return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

std::optional<std::uint8_t> parseUnsignedByte(std::string_view text) {
    const auto form = integerForm(text);
    if (!form) return std::nullopt;
    const std::uint64_t magnitude = digitsValue(form->digits, 255);
    // "256" fails the first test and "-1" the second.
    if (magnitude > 255 || (form->negative && magnitude != 0)) return std::nullopt;
    return static_cast<std::uint8_t>(magnitude);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseReal<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseReal<double>(text);
}

std::optional<bool> parseBoolean(std::string_view text) {
    text = engine::trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

bool isNilMarker(std::string_view attribute, std::string_view value) {
    // Text that is no boolean counts as false here, so it raises no error.
    return attribute == "http://www.w3.org/2001/XMLSchema-instance|nil" && parseBoolean(value).value_or(false);
}

}  // namespace Assets::Scripts::Entities::Reading
