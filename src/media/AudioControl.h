#pragma once
#include <mutex>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/media/AudioSource.h"

// The narration bar: a play/pause button, a seek slider and the time, following the first audio
// player of the loaded stages. Made from "Prefabs/AudioControl", whose first three children are
// the button, the slider (with a pointer event trigger) and the time label.
class AudioControl : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AudioControl";

  engine::ObjectRef button;
  engine::ObjectRef text;
  engine::ObjectRef slider;
  engine::Weak<engine::AudioSource> player;
  bool locked = false;  // progress updates held back
  double lastLock = 0;  // local clock, when Seek last set locked
  std::mutex lockObj;   // guards locked and lastLock; only the main thread takes it, so it never waits
  bool buttonChangedOnce = false;

  // The slider's value changed: the label shows the playback time; a tap jumps there at once.
  void Seek();
  // A drag of the slider ended: the narration jumps to the slider's place.
  void DirectSeek();

  void setUp() override;
  void tick() override;

 private:
  void Pause();
  void Resume();
  engine::Routine UpdateAudioProgress();
  void showPlayerTime();
  void setButton(const char* picture, void (AudioControl::*action)());
  void closeBar();
};
