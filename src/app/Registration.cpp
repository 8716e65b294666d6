/*
 * Sets up the component types and decoders of the process, and puts its class-level state back on
 * request. registerComponents() installs the audio and video decoding, registers the platform's
 * components and then lets each part of the guide add its own. resetProcessState() makes sure this
 * has happened before it runs the resets, so it can be called first.
 */
#include "app/Registration.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "media/Registration.h"
#include "navigation/Registration.h"
#include "platform/backend/media/MediaModule.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessReset.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "platform/movie/MoviePlayer.h"
#include "platform/scene3d/Scene3dComponents.h"
#include "platform/ui/UiComponents.h"
#include "screens/Registration.h"
#include "services/Registration.h"
#include "shortcuts/Registration.h"

namespace guide {

namespace {

// A count as the inspector shows it: an int, held at the largest one.
int shownCount(std::uint64_t n) {
  // Compared as 64-bit numbers before the cast, so 3,000,000,000 shows as 2,147,483,647 and not as
  // a negative number.
  return static_cast<int>(std::min<std::uint64_t>(n, std::numeric_limits<int>::max()));
}

}  // namespace

void registerComponents() {
  // Lasts as long as the process, so later calls return at once. It is set before the work starts,
  // so a call made from within a registration returns too.
  static bool done = false;
  if (done) return;
  done = true;
  engine::AudioDecoding::install(&engine::backend::moduleAudioDecoding());
  engine::VideoDecoding::install(&engine::backend::moduleVideoDecoding());
  engine::registerUiComponents();
  engine::scene3d::registerScene3dComponents();
  auto& r = engine::ComponentRegistry::instance();
  r.define<engine::AudioSource>().field("volume", &engine::AudioSource::volume);
  // The shown entries are computed from the player on each read instead of being bound to a
  // member. The source is the clip's path, or the URL when there is no clip; pictureTime is -1
  // while there is no picture.
  r.define<engine::VideoPlayer>()
      .field("playOnAwake", &engine::VideoPlayer::playOnAwake)
      .shown("source", "string", [](const engine::VideoPlayer& v) { return v.clip ? v.clip->path : v.url; })
      .shown("prepared", "bool", [](const engine::VideoPlayer& v) { return v.isPrepared(); })
      .shown("playing", "bool", [](const engine::VideoPlayer& v) { return v.isPlaying(); })
      .shown("failed", "bool", [](const engine::VideoPlayer& v) { return v.failed(); })
      .shown("time", "float", [](const engine::VideoPlayer& v) { return static_cast<float>(v.time()); })
      .shown("pictureTime", "float",
             [](const engine::VideoPlayer& v) { return v.picture() ? static_cast<float>(v.picture()->time) : -1.0f; })
      .shown("frameCount", "int", [](const engine::VideoPlayer& v) { return shownCount(v.frameCount()); })
      .shown("frameRate", "float", [](const engine::VideoPlayer& v) { return v.frameRate(); })
      .shown("droppedPictures", "int", [](const engine::VideoPlayer& v) { return shownCount(v.droppedPictures()); });
  engine::registerMovieComponents();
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
