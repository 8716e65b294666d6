#pragma once
#include <string>

namespace engine {

// Numbers as the platform writes them by default (its general form): as few characters as the
// significant digits need, no trailing zeros, scientific notation ("1E+07", "1E-05") only when
// the exponent is below -4 or not below the precision. Single precision keeps 7 significant
// digits, double precision 15: 540 -> "540", 120.5 -> "120.5", 1/3 -> "0.3333333".
std::string generalNumber(float value);
std::string generalNumber(double value);

}  // namespace engine
