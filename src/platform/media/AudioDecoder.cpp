/*
 * Holds the process-wide decoding in an atomic pointer, which is borrowed, not owned, and null
 * until one is installed.
 */
#include "platform/media/AudioDecoder.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<const AudioDecoding*> installedDecoding{nullptr};
}

void AudioDecoding::install(const AudioDecoding* decoding) { installedDecoding.store(decoding); }
const AudioDecoding* AudioDecoding::installed() { return installedDecoding.load(); }

}  // namespace engine
