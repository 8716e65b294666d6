#pragma once
#include <string>

namespace engine {

// A span of seconds as the platform writes it: whole seconds (truncated towards zero) as
// hh:mm:ss, with the days and a dot in front from a whole day on ("1.02:03:04") and a minus sign
// for a negative span. Non-finite spans read 00:00:00; spans beyond a billion days are held there.
std::string durationText(double seconds);

}  // namespace engine
