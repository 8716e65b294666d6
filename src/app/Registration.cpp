#include "app/Registration.h"

#include "media/Registration.h"
#include "navigation/Registration.h"
#include "platform/backend/audio/FfmpegDecoding.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessReset.h"
#include "platform/media/AudioSource.h"
#include "platform/scene3d/Scene3dComponents.h"
#include "platform/ui/UiComponents.h"
#include "screens/Registration.h"
#include "services/Registration.h"
#include "shortcuts/Registration.h"

namespace guide {

void registerComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::AudioDecoding::install(&engine::backend::ffmpegDecoding());
  engine::registerUiComponents();
  engine::scene3d::registerScene3dComponents();
  auto& r = engine::ComponentRegistry::instance();
  r.define<engine::AudioSource>().field("volume", &engine::AudioSource::volume);
  navigation::registerNavigation();
  services::registerServices();
  shortcuts::registerShortcuts();
  media::registerMedia();
  screens::registerScreens();
}

void resetProcessState() {
  registerComponents();  // so that every owner's reset is known, whatever ran first
  engine::runProcessResets();
}

}  // namespace guide
