#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/World.h"
#include "platform/io/ResourceStore.h"

namespace engine {

namespace {
std::uint32_t le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
}  // namespace

std::optional<float> wavLength(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    const std::uint32_t size = le32(b, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= b.size()) byteRate = le32(b, body + 8);
    if (id == "data") {
      if (byteRate == 0) return std::nullopt;
      const std::size_t available = std::min<std::size_t>(size, b.size() - body);
      return static_cast<float>(static_cast<double>(available) / byteRate);
    }
    if (size > b.size()) return std::nullopt;
    at = body + size + (size & 1u);
  }
  return std::nullopt;
}

std::shared_ptr<const AudioClip> loadAudioClip(const ResourceStore& store, std::string_view path) {
  auto file = store.locate(path, ResourceKind::Sound);
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::string(path);
  if (file->extension() == ".wav")
    if (auto bytes = store.read(path, ResourceKind::Sound))
      if (auto length = wavLength(*bytes)) {
        clip->length = *length;
        clip->loaded = true;
      }
  return clip;
}

void AudioSource::setTime(float seconds) { time_ = std::clamp(seconds, 0.0f, std::max(clipLength(), 0.0f)); }

void AudioSource::Play() {
  playing_ = clip != nullptr;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::tick() {
  if (!playing_ || !clip || !clip->loaded) return;
  time_ += world().deltaTime();
  if (time_ >= clip->length) Stop();  // the end of the clip
}

}  // namespace engine
