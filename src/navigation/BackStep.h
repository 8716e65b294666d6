#pragma once

namespace navigation {

// The "back" action: under LoadData::syncObj, pops the latest history entry into the navigation
// state and loads its stage; the narration ends unless the stage left is "gallery" or "model".
// False when the entry's stage does not read: the stage showing stays, narration included, and
// the caller puts the navigation state back.
bool backStep();

}  // namespace navigation
