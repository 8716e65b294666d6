#pragma once

namespace guide {
// Registers every component type of the guide, and every reset of class-level state, once per
// process.
void registerComponents();

// Puts every class-level field of the guide back as a fresh process has it: the navigation state,
// the history, the settings, the stores and the screens' flags. Call it before a guide starts
// when another may have run in this process (tests, benchmarks, each screen of the contact sheet).
void resetProcessState();
}  // namespace guide
