/*
 * Describes AudioControl and VideoController to the shared component registry, binding name
 * strings to member pointers.
 */
#include "media/Registration.h"

#include "media/AudioControl.h"
#include "media/VideoController.h"
#include "platform/core/ComponentRegistry.h"

namespace media {

void registerMedia() {
  // Pause and Resume are private in AudioControl, so their pointers cannot be taken here.
  engine::ComponentRegistry::instance()
      .define<AudioControl>()
      .operation("Seek", &AudioControl::Seek)
      .operation("DirectSeek", &AudioControl::DirectSeek);
  // The names are plain strings beside the pointers: renaming a C++ member leaves the registered
  // name as it was.
  engine::ComponentRegistry::instance()
      .define<VideoController>()
      .field("audioSource", &VideoController::audioSource)
      .shown("locked", &VideoController::locked)
      .shown("isNetwork", &VideoController::isNetwork)
      .shown("isPreparing", &VideoController::isPreparing)
      .operation("Play", &VideoController::Play)
      .operation("Pause", &VideoController::Pause)
      .operation("Back", &VideoController::Back)
      .operation("SeekVideo", &VideoController::SeekVideo)
      .operation("DirectSeekVideo", &VideoController::DirectSeekVideo)
      .operation("ShowControls", &VideoController::ShowControls)
      .operation("HideControlsTimeout", &VideoController::HideControlsTimeout);
}

}  // namespace media
