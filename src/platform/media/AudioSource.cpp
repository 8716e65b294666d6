/*
 * Loads sound clips and plays them through a voice taken from the world's audio system. Play
 * obtains the voice and tick watches it; Stop, the end of the sound, a changed clip or destruction
 * hands it back through releaseVoice. While there is a voice, the time is read from it; without
 * one, time_ keeps the place where the next Play starts.
 */
#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/ResourceStore.h"
#include "platform/media/AudioDecoder.h"
#include "platform/media/AudioFormat.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/Voice.h"

namespace engine {

std::shared_ptr<const AudioClip> loadAudioClip(const ResourceStore& store, std::string_view path) {
  auto file = store.locate(path, ResourceKind::Sound);
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::string(path);
  clip->file = *file;
  const AudioDecoding* decoding = AudioDecoding::installed();
  const SoundInfo info = decoding != nullptr ? decoding->probe(*file) : SoundInfo{false, 0, "no audio decoding is installed"};
  clip->readable = info.readable;
  clip->length = info.readable ? info.length : 0;
  if (!info.readable) log("Cannot read the sound " + clip->path + ": " + info.error);
  return clip;
}

float AudioSource::time() const {
  return voice_ ? static_cast<float>(secondsOf(voice_->heardFrame())) : time_;
}

void AudioSource::setTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  // Within the clip; a container that gives no length bounds nothing but the start.
  time_ = clipLength() > 0 ? std::clamp(seconds, 0.0f, clipLength()) : std::max(seconds, 0.0f);
  playedToEnd_ = false;
  // An existing voice jumps at once, 1.5 seconds being frame 72000; without one, Play passes time_
  // to the new voice.
  if (voice_) voice_->seek(framesOf(time_));
}

void AudioSource::Play() {
  playedToEnd_ = false;
  if (voice_ && voiceClip_ != clip) releaseVoice();
  // With nothing playable both flags are cleared, so a later UnPause does nothing.
  if (!clip || !clip->readable) {
    playing_ = paused_ = false;
    return;
  }
  if (!voice_) {
    voice_ = world().audio().start(*clip, framesOf(time_), volume);
    voiceClip_ = clip;
    if (!voice_) {
      playing_ = paused_ = false;
      return;
    }
  }
  voice_->setPaused(false);
  playing_ = true;
  paused_ = false;
  takeNews();
}

// The voice is kept while paused, so UnPause can go on with it. At most one of playing_ and
// paused_ is true.
void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  if (voice_) voice_->setPaused(true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
  if (voice_) voice_->setPaused(false);
}

// The time is reset after releaseVoice, which writes the heard position into time_.
void AudioSource::Stop() {
  releaseVoice();
  playing_ = paused_ = playedToEnd_ = false;
  time_ = 0;
}

void AudioSource::tick() {
  if (!voice_) return;
  takeNews();
  if (voiceClip_ != clip) {  // another clip was given: the old one stops
    releaseVoice();
    playing_ = paused_ = false;
    return;
  }
  voice_->setVolume(volume);
  if (voice_->ended()) {
    releaseVoice();
    playing_ = paused_ = false;
    time_ = 0;
    playedToEnd_ = true;
  }
}

void AudioSource::destroyed() { releaseVoice(); }

// What the decoder thread has to say reaches the log from here, on the main thread.
void AudioSource::takeNews() {
  // Both callers have checked that voice_ is set.
  if (auto problem = voice_->takeProblem()) log(*problem);
  if (voice_->primed() && voiceClip_) voiceClip_->markLoaded();
}

void AudioSource::releaseVoice() {
  if (!voice_) return;
  takeNews();
  // Has to run before voice_ is reset: without a voice, time() would only return the old time_,
  // and the heard position would be lost.
  time_ = time();
  world().audio().release(voice_);
  voice_.reset();
  voiceClip_.reset();
}

}  // namespace engine
