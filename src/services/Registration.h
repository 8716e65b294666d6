#pragma once

namespace services {
// Registers the interface services' components (toasts, layout components) with their stage
// fields and operations, and the resets of the services' class-level stores, once per process.
void registerServices();
}  // namespace services
