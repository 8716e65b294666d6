#pragma once
#include <string>

#include "app/check/CheckContext.h"

namespace guide::check {

// Opens the sound at the resource path with the decoder the narration player uses and decodes
// its first second; reports at the sound's file why it cannot be played (an error: a tap on its
// button would play nothing) or what the decoder had to skip (a warning).
void checkSound(CheckContext& context, const std::string& path);

}  // namespace guide::check
