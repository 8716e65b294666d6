#pragma once

namespace navigation {

// The "back" action: under LoadData::syncObj, pops the latest history entry into the navigation
// state and loads its stage; the narration ends unless the stage left is "gallery" or "model".
void backStep();

}  // namespace navigation
