#pragma once

namespace screens {
// Registers the screens' components with the component registry, their layouts with the loader
// and the resets of their class-level state, once per process.
void registerScreens();
}  // namespace screens
