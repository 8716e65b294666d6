#pragma once
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"

// Runs the stage "video": a clip of the resource store in the stage's own player, with play,
// pause, back, a seek slider, the two times and a turning loading icon, controls that hide 2
// seconds after the last touch; or a web address in the platform's full-screen movie player.
// The source is the navigation state's data. The screen is landscape while it lives.
class VideoController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "VideoController";
  static constexpr std::int32_t deadZoneOffset = 20;

  engine::Weak<engine::VideoPlayer> player;
  engine::ObjectRef playButton;
  engine::ObjectRef pauseButton;
  engine::ObjectRef backButton;
  engine::ObjectRef sliderBar;
  engine::ObjectRef currentTimeText;
  engine::ObjectRef totalTimeText;
  engine::ObjectRef loadingIcon;
  bool locked = false;
  double lastLock = 0;  // local clock, when SeekVideo last set locked
  std::mutex lockObj;   // guards locked and lastLock; only the main thread takes it, so it never waits
  engine::Weak<engine::AudioSource> audioSource;  // the stage may supply one; replaced at start
  double lastTouch = 0;  // local clock, when the controls were last shown
  bool isNetwork = false;
  bool isPreparing = true;

  void Play();
  void Pause();
  void Back();
  // The slider's value changed: a press on or near the slider jumps there.
  void SeekVideo();
  void DirectSeekVideo();
  void ShowControls();
  void HideControlsTimeout();

  void created() override;
  void setUp() override;
  void tick() override;
  void destroyed() override;

 private:
  float clipSeconds() const;
  void UpdateSliderTime(float length);
  static engine::Routine PlayVideoFromURL(std::string url);
  engine::Routine PlayVideo(std::string url);
  engine::Routine UpdateVideoProgress();
  void setControlsShown(bool shown);
  bool sliderListened_ = false;
};
