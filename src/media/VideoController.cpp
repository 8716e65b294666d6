/*
 * Plays one video, taken from the navigation state's data, along one of two routes chosen in
 * setUp. A web address goes to the movie player, and PlayVideoFromURL steps back once that closes.
 * A store clip goes to PlayVideo, which waits frame by frame until it is prepared while tick turns
 * the loading icon, then starts picture and sound. tick also starts the progress updates and hides
 * or shows the controls. The slider's listener leads to SeekVideo, which shares locked and
 * lastLock with tick. setUp must run first, since it fills the references the others use.
 */
#include "media/VideoController.h"

#include "media/PointerPress.h"
#include "media/VideoSource.h"
#include "navigation/LoadData.h"
#include "platform/core/DurationText.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/SystemServices.h"
#include "platform/media/LoadingIcon.h"
#include "platform/media/VideoClip.h"
#include "platform/movie/MoviePlayer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

constexpr double kProgressWaitSeconds = 0.2;
constexpr double kLockSeconds = 1;
constexpr double kControlsSeconds = 2;
// A full turn takes 18 seconds.
constexpr float kLoadingTurnDegreesPerSecond = 20;
constexpr const char* kNoInternet = "No Internet!";
constexpr const char* kZeroTime = "00:00:00";

void setText(engine::DisplayObject& o, std::string text) { o.get<engine::Text>().setText(std::move(text)); }

}  // namespace

void VideoController::created() { world().system().setOrientation(engine::Orientation::LandscapeLeft); }

void VideoController::destroyed() { world().system().setOrientation(engine::Orientation::Portrait); }

void VideoController::setUp() {
  engine::World& w = world();
  // 1.
  engine::DisplayObject& camera = w.require("VideoCamera");
  player = engine::Weak<engine::VideoPlayer>(&camera.get<engine::VideoPlayer>());
  playButton = w.require("Play").ref();
  pauseButton = w.require("Pause").ref();
  backButton = w.require("Back").ref();
  sliderBar = w.require("Slider").ref();
  currentTimeText = w.require("CurrentTime").ref();
  totalTimeText = w.require("TotalTime").ref();
  loadingIcon = w.require("LoadingIcon").ref();
  const std::string source = LoadData::data.value_or("");
  // 2.
  setControlsShown(false);
  loadingIcon->setActive(false);
  // 3. A web address plays in the platform's movie player, if there is a network to play it from.
  if (media::isWebVideo(source)) {
    if (!w.system().networkReachable()) {
      LoadData::errorMessage = kNoInternet;
      // Back only asks for the previous stage, so setUp has to return here or it would go on to
      // open the movie.
      Back();
      return;
    }
    isNetwork = true;
    engine::log("Playing with native player...");
    startRoutine(PlayVideoFromURL(source));
    engine::log("STOP Native player, going back...");
    engine::log("Scene changed...");
    return;
  }
  // 4. A clip of the resource store, in the stage's own player.
  isNetwork = false;
  startRoutine(PlayVideo(source));
  setControlsShown(true);
  loadingIcon->setActive(true);
  UpdateSliderTime(clipSeconds());
  // setControlsShown turned on both play and pause; only pause stays, because PlayVideo starts the
  // clip by itself.
  playButton->setActive(false);
  // Starts the 2-second countdown; with lastTouch still 0, a clock already past 2 would hide the
  // controls in the next tick.
  lastTouch = w.localClock();
}

// The address is taken by value: the routine outlives setUp, whose local string is gone after the
// first wait.
engine::Routine VideoController::PlayVideoFromURL(std::string url) {
  engine::log("Starting Movie: " + url);
  // The app's frames wait while the movie player is in front: this goes on once it has closed.
  const engine::Weak<engine::MoviePlayer> movie = engine::MoviePlayer::open(engine::World::current(), url);
  while (movie) co_await engine::nextFrame();
  co_await engine::endOfFrame();
  co_await engine::endOfFrame();
  engine::log("All Done!");
  LoadData::ChangeScene("back", "", {});
}

engine::Routine VideoController::PlayVideo(std::string url) {
  engine::VideoPlayer& video = *player;
  // 1.
  video.playOnAwake = false;
  // Paused before audioSource is pointed at the new source, while the supplied one can still be
  // reached through it.
  if (engine::AudioSource* supplied = audioSource.get()) supplied->Pause();
  // 2.
  video.clip = engine::loadVideoClip(world().store(), url);
  // 3.
  auto& sound = object().add<engine::AudioSource>();
  audioSource = engine::Weak<engine::AudioSource>(&sound);
  video.enableAudioTrack(0, true);
  video.setTargetAudioSource(0, &sound);
  sound.volume = 1;
  // 4.
  video.Prepare();
  // 5, 6.
  while (!player->isPrepared()) {
    isPreparing = true;
    co_await engine::nextFrame();
  }
  isPreparing = false;
  // Sets the range and the total again, now that the clip is prepared.
  UpdateSliderTime(clipSeconds());
  player->Play();
  // Looked up again through the weak reference, since the source may have gone during the waits.
  if (engine::AudioSource* s = audioSource.get()) s->Play();
}

void VideoController::tick() {
  engine::World& w = world();
  // 1.
  if (!locked) startRoutine(UpdateVideoProgress());
  // 2.
  {
    std::lock_guard guard(lockObj);
    // With lastLock at 10.0, a clock of 10.9 changes nothing here, while 11.1 clears locked.
    if (w.localClock() - lastLock > kLockSeconds) locked = false;
  }
  // 3.
  HideControlsTimeout();
  // 4.
  if (media::pressedThisFrame(w.input())) ShowControls();
  // 5.
  if (isPreparing) {
    loadingIcon->setActive(true);
    setText(*currentTimeText, kZeroTime);
    setText(*totalTimeText, kZeroTime);
    engine::turnLoadingIcon(*loadingIcon, kLoadingTurnDegreesPerSecond, w.deltaTime());
  } else {
    loadingIcon->setActive(false);
  }
  // 6.
  LoadData::EnablePhysicalBack();
}

// While the player stands still, slider and label are left alone, so a place chosen during a pause
// stays visible.
engine::Routine VideoController::UpdateVideoProgress() {
  if (player->isPlaying()) {
    sliderBar->get<engine::Slider>().setValue(static_cast<float>(player->time()));
    setText(*currentTimeText, engine::durationText(player->time()));
  }
  co_await engine::waitSeconds(kProgressWaitSeconds);
  locked = false;
}

void VideoController::SeekVideo() {
  {
    std::lock_guard guard(lockObj);
    locked = true;
    lastLock = world().localClock();
  }
  engine::DisplayObject& bar = *sliderBar;
  const auto& slider = bar.get<engine::Slider>();
  const float y = world().input().pointerPosition().y;
  const float p = bar.position().y;
  const float h = bar.worldRect().size().y;  // on the screen, as y and p are, whatever the canvas's scale
  const auto margin = static_cast<float>(deadZoneOffset);
  // Only the height of the pointer counts, with 20 added at both ends: for p = 100 and h = 40, y
  // passes from 80 up to but not including 160. A value change without such a press moves neither
  // picture nor sound and just rewrites the time label.
  if (p - margin <= y && y < p + h + margin && media::pressedThisFrame(world().input())) {
    player->setTime(slider.value());
    if (engine::AudioSource* s = audioSource.get()) s->setTime(slider.value());
  }
  setText(*currentTimeText, engine::durationText(slider.value()));
}

// Unlike SeekVideo, this asks for no press and leaves locked alone.
void VideoController::DirectSeekVideo() {
  const float value = sliderBar->get<engine::Slider>().value();
  player->setTime(value);
  if (engine::AudioSource* s = audioSource.get()) s->setTime(value);
  setText(*currentTimeText, engine::durationText(value));
}

// The clip's length as its frames give it; the slider's range.
float VideoController::clipSeconds() const {
  // For example, 750 frames at 25 a second give 30 seconds.
  return static_cast<float>(static_cast<double>(player->frameCount())) / player->frameRate();
}

void VideoController::UpdateSliderTime(float length) {
  auto& slider = sliderBar->get<engine::Slider>();
  slider.setMaxValue(length);
  // Both setUp and PlayVideo come through here; exchange returns the old flag, so the listener is
  // added the first time only. A second one would run SeekVideo twice for each change.
  if (!std::exchange(sliderListened_, true)) {
    const engine::Weak<VideoController> self(this);
    slider.onValueChanged.addListener([self](float) {
      if (VideoController* c = self.get()) c->SeekVideo();
    });
  }
  setText(*totalTimeText, engine::durationText(length));
}

void VideoController::Play() {
  playButton->setActive(false);
  pauseButton->setActive(true);
  player->Play();
}

void VideoController::Pause() {
  playButton->setActive(true);
  pauseButton->setActive(false);
  player->Pause();
}

void VideoController::Back() { LoadData::ChangeScene("back", "", {}); }

void VideoController::ShowControls() {
  lastTouch = world().localClock();
  backButton->setActive(true);
  sliderBar->setActive(true);
  currentTimeText->setActive(true);
  totalTimeText->setActive(true);
  const bool playing = player->isPlaying();
  // The choice comes from the player itself, because setControlsShown switches both buttons off
  // and keeps no record of which one was showing.
  pauseButton->setActive(playing);
  playButton->setActive(!playing);
}

void VideoController::HideControlsTimeout() {
  // With lastTouch at 10, a clock of 11.5 leaves 0.5, so a frame is requested for then; at 12.1
  // the result is -0.1 and the controls go.
  const double left = kControlsSeconds - (world().localClock() - lastTouch);
  if (left < 0) setControlsShown(false);
  else world().requestFrameIn(left);  // a loop that sleeps while nothing changes wakes to hide them
}

// "Pause", "Play", "Back", "Slider", "CurrentTime" and "TotalTime"; the loading icon is not a control.
void VideoController::setControlsShown(bool shown) {
  for (engine::ObjectRef* o : {&pauseButton, &playButton, &backButton, &sliderBar, &currentTimeText, &totalTimeText})
    (*o)->setActive(shown);
}
