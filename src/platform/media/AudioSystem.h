#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/media/Mixer.h"
#include "platform/media/Streamer.h"
#include "platform/media/WavWriter.h"

namespace engine {

class AudioOutput;
struct AudioClip;

// The sound of a world: the mixer, the decoder threads of the playing voices and the device they
// are heard on. The app makes one and adds it to its world as a service and as a frame system.
//
// Two clocks drive the mixer. With a device, the device's thread pulls sound and what it has
// consumed is the time of every voice. Without one (headless runs, or a device that failed to
// open) the frame clock pulls it: every frame mixes exactly the frame's duration of sound, waiting
// for the decoders when they are behind, so headless runs are exact and reproducible. Sound
// mixed on the frame clock can be recorded to a WAV file.
class AudioSystem : public FrameSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The device to play on, opened when the first voice starts; none: the frame clock. Closes the
  // device in use, if any. The output must outlive its use here.
  void useOutput(AudioOutput* output);
  bool onDevice() const { return deviceOpen_; }
  // Records what the frame clock mixes from now on (throws std::runtime_error when the file
  // cannot be made).
  void recordTo(const std::filesystem::path& file);
  void stopRecording() { recording_.reset(); }

  // A voice playing the clip from the frame, at the volume; none when it cannot start (the
  // reason is logged). On the frame clock it returns once the first block is decoded.
  std::shared_ptr<Voice> start(const AudioClip& clip, std::int64_t startFrame, float volume);
  // Ends the voice: it leaves the mixer now and is freed once no mix can read it.
  void release(const std::shared_ptr<Voice>& voice);
  std::size_t voiceCount() const { return playing_.size(); }
  const Mixer& mixer() const { return mixer_; }

  // The frame clock, after the frame's ticks: mixes the frame's sound when no device does.
  void beforeDraw(World& world) override;
  // While a voice plays (its player follows it from its tick) or one let go is not yet freed.
  bool wantsNextFrame(const World& world) const override;

 private:
  struct Playing {
    std::shared_ptr<Voice> voice;
    std::unique_ptr<Streamer> streamer;
  };
  struct Retired {
    Playing playing;
    std::uint64_t mark;
  };
  void openDevice();
  void freeRetired(bool all);

  Mixer mixer_;
  AudioOutput* output_ = nullptr;
  bool deviceOpen_ = false;
  bool deviceTried_ = false;
  std::vector<Playing> playing_;
  std::vector<Retired> retired_;
  std::unique_ptr<WavWriter> recording_;
  std::int64_t clockFrames_ = 0;
  std::vector<float> buffer_;
};

}  // namespace engine
