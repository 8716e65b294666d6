#include "platform/media/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/io/Log.h"
#include "platform/media/AudioOutput.h"
#include "platform/media/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
  useOutput(nullptr);
  for (Playing& p : playing_) mixer_.remove(*p.voice);
  playing_.clear();  // each streamer stops and joins its thread
  freeRetired(true);
}

void AudioSystem::useOutput(AudioOutput* output) {
  if (output_ != nullptr && deviceOpen_) output_->close();
  deviceOpen_ = false;
  deviceTried_ = false;
  output_ = output;
  freeRetired(false);
}

void AudioSystem::recordTo(const std::filesystem::path& file) { recording_ = std::make_unique<WavWriter>(file); }

void AudioSystem::openDevice() {
  if (deviceTried_ || output_ == nullptr) return;
  deviceTried_ = true;
  std::string error;
  deviceOpen_ = output_->open(mixer_, error);
  if (!deviceOpen_) log("No audio device (" + error + "): sounds play unheard on the frame clock");
}

std::shared_ptr<Voice> AudioSystem::start(const AudioClip& clip, std::int64_t startFrame, float volume) {
  const AudioDecoding* decoding = AudioDecoding::installed();
  if (decoding == nullptr) {
    log("Cannot play the sound " + clip.path + ": no audio decoding is installed");
    return nullptr;
  }
  openDevice();
  auto voice = std::make_shared<Voice>(startFrame);
  voice->setVolume(volume);
  if (!mixer_.add(*voice)) {
    log("Cannot play the sound " + clip.path + ": " + std::to_string(Mixer::kMaxVoices) + " sounds play already");
    return nullptr;
  }
  MediaLocation where = clip.address.empty() ? MediaLocation(clip.file) : MediaLocation::web(clip.address);
  playing_.push_back({voice, std::make_unique<Streamer>(voice, *decoding, std::move(where))});
  // On the frame clock nothing may depend on how fast the decoder thread is: the first samples
  // are there before the caller goes on.
  if (!deviceOpen_) voice->waitUntilSettled();
  return voice;
}

void AudioSystem::release(const std::shared_ptr<Voice>& voice) {
  auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.voice == voice; });
  if (it == playing_.end()) return;
  const std::uint64_t mark = mixer_.remove(*voice);
  voice->stop();
  retired_.push_back({std::move(*it), mark});
  playing_.erase(it);
  freeRetired(false);
}

void AudioSystem::freeRetired(bool all) {
  std::erase_if(retired_, [&](const Retired& r) { return all || !deviceOpen_ || mixer_.quietSince(r.mark); });
}

bool AudioSystem::wantsNextFrame(const World&) const {
  // An ended voice counts until its player has seen the end and released it.
  return !retired_.empty() ||
         std::any_of(playing_.begin(), playing_.end(), [](const Playing& p) { return !p.voice->paused(); });
}

void AudioSystem::beforeDraw(World& world) {
  freeRetired(false);
  if (deviceOpen_) return;
  // From the world's own total of time, so rounding never drifts: one frame at 60 a second is
  // exactly 800 frames of sound.
  const std::int64_t due = framesOf(world.time()) - clockFrames_;
  if (due <= 0) return;
  clockFrames_ += due;
  if (playing_.empty() && !recording_) return;  // nothing to hear, nothing to keep
  buffer_.resize(static_cast<std::size_t>(due) * kOutputChannels);
  mixer_.mix(buffer_.data(), static_cast<std::size_t>(due), true);
  if (recording_) recording_->write(buffer_);
}

}  // namespace engine
