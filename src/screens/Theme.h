#pragma once
#include "platform/core/Math.h"

// The theme colours the screens give to what they make themselves, read from the settings each
// time they are used.
namespace screens {

// The dot of the picture shown: the theme's black (of the default theme without settings).
engine::Color currentDotColour();
// Every other dot: the theme's background.
engine::Color otherDotColour();

}  // namespace screens
