#pragma once

namespace engine {

// Registers the interface components with their stage-settable fields, operations and events,
// so stage files and templates can use them. Safe to call more than once.
void registerUiComponents();

}  // namespace engine
