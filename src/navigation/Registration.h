#pragma once

namespace navigation {
// Registers the navigation core's components with the component registry and the resets of its
// class-level state (navigation state, history, settings), once per process.
void registerNavigation();
}  // namespace navigation
