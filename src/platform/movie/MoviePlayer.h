#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Weak.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"

namespace engine {

class World;

// The platform's full-screen movie player, for web addresses: a screen in front of the app (see
// World::setFront), so the app's own frames wait while it shows. Black, the picture scaled to
// fit the screen whole with its aspect kept, and controls that hide while the movie plays and
// come back on a touch: play, pause, a seek slider, the time and a close button. It closes on
// the close button, the back key or the end of the movie, and at once when the address does not
// play (the video player logs why).
//
// Its look is the template Prefabs/MoviePlayer, whose root carries this component; the parts are
// found by name below it.
class MoviePlayer : public Component {
 public:
  static constexpr const char* kTypeName = "MoviePlayer";
  static constexpr const char* kTemplate = "Prefabs/MoviePlayer";
  static constexpr double kControlsShownSeconds = 3;

  // Opens the player on the address in front of the app. The reference reads none once it has
  // closed. Throws Failure when the template is missing.
  static Weak<MoviePlayer> open(World& world, const std::string& address);

  std::string address;

  void Play();
  void Pause();
  void Close();

  void setUp() override;
  void tick() override;

 private:
  DisplayObject& part(const char* name) const;
  void showControls(bool shown);
  void follow(const VideoPlayer& video);

  Weak<VideoPlayer> video_;
  ObjectRef controls_, playButton_, pauseButton_, slider_, time_, loading_;
  double lastTouch_ = 0;
  bool closing_ = false;
};

void registerMovieComponents();

}  // namespace engine
