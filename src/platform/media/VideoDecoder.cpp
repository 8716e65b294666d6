/*
 * Keeps the process's one decoding pointer, atomic so that threads can share it, and null until
 * one is installed.
 */
#include "platform/media/VideoDecoder.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<const VideoDecoding*> installedDecoding{nullptr};
}

void VideoDecoding::install(const VideoDecoding* decoding) { installedDecoding.store(decoding); }
const VideoDecoding* VideoDecoding::installed() { return installedDecoding.load(); }

}  // namespace engine
