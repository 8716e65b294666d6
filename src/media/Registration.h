#pragma once

namespace media {
// Registers the narration bar's component with the registry.
void registerMedia();
}  // namespace media
