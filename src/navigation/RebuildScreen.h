#pragma once

namespace navigation {

// Builds the screen showing again from its files as they are now, in place: the navigation state
// and the history stay as they are, and "slider" keeps its scroll position, as after a back step.
// The load takes effect after the current frame. False when the stage does not read (logged):
// nothing changes then.
bool rebuildScreen();

}  // namespace navigation
