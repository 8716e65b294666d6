#pragma once
#include <SDL.h>

#include "platform/media/AudioOutput.h"

namespace engine::backend {

// SDL's audio device, opened at the output format (SDL converts when the hardware differs). Its
// callback runs the mixer on SDL's audio thread. SDL's dummy driver counts as no device: it would
// consume sound on a wall clock nobody hears, and the frame clock serves such runs better.
class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput() override { close(); }
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool open(Mixer& mixer, std::string& error) override;
  void close() override;

 private:
  static void pull(void* mixer, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
};

}  // namespace engine::backend
