#pragma once
#include <string>

namespace media {

// A time on the narration bar: whole seconds (truncated) as mm:ss within the hour, so 3,723
// seconds read 02:03. Negative and non-finite times read 00:00.
std::string narrationTime(float seconds);

}  // namespace media
