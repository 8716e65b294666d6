/*
 * Plays a Mixer through an SDL device whose callback pulls the sound. open undoes its partial work
 * through close on each failure, so the two members always tell what is held.
 */
#include "platform/backend/audio/SdlAudioOutput.h"

#include <cstring>

#include "platform/media/AudioFormat.h"
#include "platform/media/Mixer.h"

namespace engine::backend {

namespace {
constexpr Uint16 kDeviceFrames = 1024;  // about 21 ms a callback
}

void SdlAudioOutput::pull(void* mixer, Uint8* stream, int bytes) {
  // Bytes to frames: with two channels, 8192 bytes / (4 * 2) is 1024 frames.
  const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kOutputChannels);
  static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames, false);
}

bool SdlAudioOutput::open(Mixer& mixer, std::string& error) {
  close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Set as soon as the subsystem is up, so that close gives it back on the failures below.
  subsystem_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) {
    error = std::string("SDL's ") + (driver != nullptr ? driver : "missing") + " audio driver";
    close();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(kOutputChannels);
  want.samples = kDeviceFrames;
  want.callback = &pull;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  // The last 0 allows no changes to the format, so the callback gets what want asks for.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // Copied before close, whose SDL calls could replace the message.
    error = SDL_GetError();
    close();
    return false;
  }
  // SDL opens devices paused; callbacks start here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// Can be called repeatedly. The mixer must live until this returns.
void SdlAudioOutput::close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a callback that is running
  device_ = 0;
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

}  // namespace engine::backend
