#pragma once

namespace services {
// Registers the interface services' components with the component registry and the resets of
// their class-level stores, once per process.
void registerServices();
}  // namespace services
