#pragma once

namespace services {
// Registers the layout components with their stage fields and operations.
void registerServices();
}  // namespace services
