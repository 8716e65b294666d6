#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace engine {

class ResourceStore;
class Voice;

// A sound of the resource store. Its length comes from the container when the clip is loaded;
// its data are "loaded" once a player has its first decoded samples.
struct AudioClip {
  std::string path;            // resource path
  std::filesystem::path file;  // where the store found it
  std::string address;         // or the web address it is read from (a web video's sound)
  float length = 0;            // seconds
  bool readable = false;       // the container could be read: the clip can play

  bool loaded() const { return loaded_.load(std::memory_order_acquire); }
  void markLoaded() const { loaded_.store(true, std::memory_order_release); }

 private:
  mutable std::atomic<bool> loaded_{false};
};

// The clip at a path, or none when the store has no sound there. A file that is there but does
// not read as sound gives a clip that is not readable, and a log line.
std::shared_ptr<const AudioClip> loadAudioClip(const ResourceStore& store, std::string_view path);

// An audio player. Its sound is decoded on a thread of its own a little ahead and mixed into the
// world's audio system; its time is what has been heard: the samples the device consumed, or the
// frame clock without a device.
class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";

  std::shared_ptr<const AudioClip> clip;  // a new clip takes effect with the next Play
  float volume = 1;

  bool isPlaying() const { return playing_; }
  // Seconds into the clip: what has been heard, or where a seek asked to be.
  float time() const;
  // Jumps there (kept within the clip): to the sample for PCM, within a few samples or to the
  // codec's frame for the others.
  void setTime(float seconds);
  void Play();     // from the current time
  void Pause();
  void UnPause();
  void Stop();     // and back to time 0
  float clipLength() const { return clip ? clip->length : 0; }
  bool clipLoaded() const { return clip && clip->loaded(); }
  // The player stopped because the clip played to its end (until it plays or is stopped again).
  bool playedToEnd() const { return playedToEnd_; }

  void tick() override;
  void destroyed() override;

 private:
  void releaseVoice();
  void takeNews();

  bool playing_ = false;
  bool paused_ = false;
  bool playedToEnd_ = false;
  float time_ = 0;
  std::shared_ptr<Voice> voice_;
  std::shared_ptr<const AudioClip> voiceClip_;  // what the voice plays
};

}  // namespace engine
