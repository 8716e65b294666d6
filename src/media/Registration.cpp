#include "media/Registration.h"

#include "media/AudioControl.h"
#include "platform/core/ComponentRegistry.h"

namespace media {

void registerMedia() {
  engine::ComponentRegistry::instance()
      .define<AudioControl>()
      .operation("Seek", &AudioControl::Seek)
      .operation("DirectSeek", &AudioControl::DirectSeek);
}

}  // namespace media
