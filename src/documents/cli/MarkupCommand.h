#pragma once

#include <istream>
#include <ostream>

namespace Assets::Scripts::Cli {

// `guide markup`: converts all of `in` with BBCodeHelper::BBCodeToRTF to `out`, byte for byte.
// Returns 0, or 1 when reading or writing fails.
int runMarkupCommand(std::istream& in, std::ostream& out);

}  // namespace Assets::Scripts::Cli
