#pragma once

namespace engine::backend {

// Keeps the GL driver libraries that are loaded now in memory until the process ends. Mesa's
// drivers leave allocations behind when unloaded (which leak checkers report against us), and
// loading them again for the next context costs time.
void keepGlDriversLoaded();

}  // namespace engine::backend
