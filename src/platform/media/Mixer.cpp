#include "platform/media/Mixer.h"

#include <algorithm>

namespace engine {

bool Mixer::add(Voice& voice) {
  for (auto& slot : slots_) {
    Voice* empty = nullptr;
    if (slot.compare_exchange_strong(empty, &voice)) return true;
  }
  return false;
}

std::uint64_t Mixer::remove(const Voice& voice) {
  for (auto& slot : slots_) {
    Voice* v = slot.load();
    if (v == &voice) slot.store(nullptr);
  }
  // A mix that read the slot before it was cleared had started before this load (both are
  // sequentially consistent), so it is counted in the mark.
  return started_.load();
}

void Mixer::mix(float* out, std::size_t frames, bool waitForDecoders) {
  started_.fetch_add(1);
  std::fill(out, out + frames * kOutputChannels, 0.0f);
  for (auto& slot : slots_)
    if (Voice* v = slot.load()) v->mixInto(out, frames, waitForDecoders);
  for (std::size_t i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  framesMixed_.fetch_add(frames, std::memory_order_relaxed);
  finished_.fetch_add(1, std::memory_order_release);
}

}  // namespace engine
