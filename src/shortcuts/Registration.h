#pragma once

namespace shortcuts {
// Registers the button shortcut components with their stage fields and operations.
void registerShortcuts();
}  // namespace shortcuts
