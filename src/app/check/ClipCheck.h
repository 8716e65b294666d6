#pragma once
#include <string>

#include "app/check/CheckContext.h"

namespace guide::check {

// Opens the clip at the resource path as the video player would and decodes its first picture;
// reports at the clip's file why it cannot be played (an error: the stage would wait for it for
// ever) or what is wrong with it (a warning).
void checkClip(CheckContext& context, const std::string& path);

}  // namespace guide::check
