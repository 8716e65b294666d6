/*
 * Tells web addresses from store paths by a case-sensitive substring search.
 */
#include "media/VideoSource.h"

namespace media {

bool isWebVideo(std::string_view source) {
  return source.find("http://") != std::string_view::npos || source.find("https://") != std::string_view::npos;
}

}  // namespace media
