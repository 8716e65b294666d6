#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Assets::Scripts::Entities::Reading {

// Numbers by the lexical forms of XML Schema 1.0 datatypes, leading and trailing white space
// (space, tab, CR, LF) allowed as the types' "collapse" facet says. None when the form is wrong.

// int: optional sign, decimal digits, within 32 bits.
std::optional<std::int32_t> parseInt(std::string_view text);

// unsignedByte: optional sign, decimal digits, value 0 to 255 ("-0" is 0).
std::optional<std::uint8_t> parseUnsignedByte(std::string_view text);

// float and double: optional sign, digits with at most one '.', at least one digit, optional
// exponent "e"/"E" with optional sign and digits; or exactly "INF", "-INF" or "NaN" ("+INF" only
// came with Schema 1.1). The nearest value is taken; magnitudes beyond the type's range become
// infinities, those below its smallest subnormal become zeros of the same sign.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// boolean: "true", "false", "1" or "0".
std::optional<bool> parseBoolean(std::string_view text);

// The nil marker of an optional number: the attribute xsi:nil, named as the parser gives it
// ("namespace|local"), with a true boolean value; any other value is no marker.
bool isNilMarker(std::string_view attribute, std::string_view value);

}  // namespace Assets::Scripts::Entities::Reading
