#pragma once

namespace screens {
// Registers the screens' components with the component registry and their layouts with the
// loader, once per process.
void registerScreens();
}  // namespace screens
