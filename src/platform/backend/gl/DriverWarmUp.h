#pragma once
#include <thread>

namespace engine::backend {

// Loads the GL drivers of the X display on a thread of its own, so that the window's GL context,
// made later on the main thread, finds them loaded: with a software rasteriser, linking them
// takes tens of milliseconds the app can spend building its first screen meanwhile. Best effort:
// without an X display (Wayland, offscreen) or where the libraries are not found this way,
// nothing happens and the context loads the drivers itself. The thread ends when this goes.
// Call on the main thread, before anything in the process talks to the X server.
std::jthread warmUpGlDrivers();

}  // namespace engine::backend
