/*
 * Runs a movie screen by joining a video player to a set of on-screen controls. open builds the
 * screen and stores the address, setUp finds the parts, connects the slider and starts playback,
 * and tick then decides each frame whether to close, show or hide the controls before follow
 * copies the video's state into them. The address has to be stored before setUp runs, because
 * setUp hands it to the video.
 */
#include "platform/movie/MoviePlayer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/DurationText.h"
#include "platform/core/World.h"
#include "platform/media/LoadingIcon.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr float kLoadingTurnDegreesPerSecond = 90;

}  // namespace

Weak<MoviePlayer> MoviePlayer::open(World& world, const std::string& address) {
  DisplayObject& root = world.instantiate(kTemplate);
  auto& player = root.get<MoviePlayer>();
  player.address = address;
  world.setFront(&root);
  return Weak<MoviePlayer>(&player);
}

// Turns a missing part into a Failure that names it, so setUp stops there instead of keeping an
// empty reference.
DisplayObject& MoviePlayer::part(const char* name) const {
  DisplayObject* found = object().findDescendant(name);
  if (found == nullptr) throw Failure(std::string("the movie player has no '") + name + "'");
  return *found;
}

void MoviePlayer::setUp() {
  auto& video = part("Movie Picture").get<VideoPlayer>();
  video_ = Weak<VideoPlayer>(&video);
  controls_ = part("Movie Controls").ref();
  playButton_ = part("Movie Play").ref();
  pauseButton_ = part("Movie Pause").ref();
  slider_ = part("Movie Slider").ref();
  time_ = part("Movie Time").ref();
  loading_ = part("Movie Loading").ref();
  // Every change of the slider that code does not make is the user's: a seek.
  const Weak<MoviePlayer> self(this);
  // The listener holds a weak reference and looks up both the player and the video on each call,
  // so a change that arrives after either is gone does nothing.
  slider_->get<Slider>().onValueChanged.addListener([self](float seconds) {
    if (MoviePlayer* m = self.get())
      if (VideoPlayer* v = m->video_.get()) v->setTime(seconds);
  });
  // Uses the sound source already on the object if there is one, so a template may bring its own.
  AudioSource* sound = object().tryGet<AudioSource>();
  if (sound == nullptr) sound = &object().add<AudioSource>();
  sound->volume = 1;
  video.playOnAwake = false;
  video.clip.reset();
  video.url = address;
  video.setTargetAudioSource(0, sound);
  video.enableAudioTrack(0, true);
  // Started only after the address and the sound target are set.
  video.Play();
  // Counts the opening as a touch, so the controls stay up for the first seconds of play.
  lastTouch_ = world().time();
  showControls(true);
}

void MoviePlayer::tick() {
  // Close may have been called by its button since the last tick; nothing is left to update then.
  if (closing_) return;
  VideoPlayer* video = video_.get();
  const InputState& in = world().input();
  // A movie that does not play, has played to its end, or is sent away.
  if (video == nullptr || video->failed() || video->playedToEnd() || in.backKeyDown()) {
    Close();
    return;
  }
  if (in.pointerDown() || in.touchCount() > 0) {
    // Each frame with a touch restarts the time: after a last touch at 10 s, a playing movie hides
    // its controls on the first tick past 13 s. A paused movie never hides them, so the play
    // button stays in reach.
    lastTouch_ = world().time();
    showControls(true);
  } else if (video->isPlaying() && world().time() - lastTouch_ > kControlsShownSeconds) {
    showControls(false);
  }
  follow(*video);
}

// The controls show the player as it is: the button that changes it, where it is, how long.
void MoviePlayer::follow(const VideoPlayer& video) {
  playButton_->setActive(!video.isPlaying());
  pauseButton_->setActive(video.isPlaying());
  DisplayObject& loading = *loading_;
  loading.setActive(!video.isPrepared());
  if (!video.isPrepared()) turnLoadingIcon(loading, -kLoadingTurnDegreesPerSecond, world().deltaTime());
  auto& slider = slider_->get<Slider>();
  slider.setMaxValue(static_cast<float>(video.length()));
  // Not while the user holds the slider: the handle stays under the finger.
  if (!world().input().pointerHeld()) slider.setValueWithoutNotify(static_cast<float>(video.time()));
  time_->get<Text>().setText(durationText(video.time()) + " / " + durationText(video.length()));
}

void MoviePlayer::showControls(bool shown) { controls_->setActive(shown); }

void MoviePlayer::Play() {
  if (VideoPlayer* v = video_.get()) v->Play();
}

void MoviePlayer::Pause() {
  if (VideoPlayer* v = video_.get()) v->Pause();
}

void MoviePlayer::Close() {
  // Both the button and tick can call this; the exchange lets the first call through alone, so the
  // object is destroyed once.
  if (std::exchange(closing_, true)) return;
  if (VideoPlayer* v = video_.get()) v->Pause();
  world().destroy(object());
}

void registerMovieComponents() {
  ComponentRegistry::instance()
      .define<MoviePlayer>()
      .operation("Play", &MoviePlayer::Play)
      .operation("Pause", &MoviePlayer::Pause)
      .operation("Close", &MoviePlayer::Close);
}

}  // namespace engine
