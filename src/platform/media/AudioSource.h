#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace engine {

class ResourceStore;

// A sound of the resource store. Its length is known once its data are loaded.
struct AudioClip {
  std::string path;
  float length = 0;     // seconds
  bool loaded = false;  // data read and length known
};

// The clip at a path, or none when the store has no sound there. WAV lengths are read from the
// header here; other formats get theirs from the decoder.
std::shared_ptr<const AudioClip> loadAudioClip(const ResourceStore& store, std::string_view path);
// Seconds of sound in a WAV file's bytes; none when they are not a WAV file.
std::optional<float> wavLength(std::string_view bytes);

// An audio player. Playback time follows the engine's clock, so it is virtual in headless runs;
// the sound itself goes to the device through the backend when there is one.
class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;

  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  void setTime(float seconds);
  void Play();     // from the current time
  void Pause();
  void UnPause();
  void Stop();     // and back to time 0
  float clipLength() const { return clip ? clip->length : 0; }

  void tick() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
};

}  // namespace engine
