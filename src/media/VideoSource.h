#pragma once
#include <string_view>

namespace media {

// A video's source is a web address when it holds "http://" or "https://" anywhere (letters as
// written); anything else is the path of a clip in the resource store.
bool isWebVideo(std::string_view source);

}  // namespace media
