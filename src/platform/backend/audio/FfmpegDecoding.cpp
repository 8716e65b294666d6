/*
 * Answers what a sound file holds and opens decoders for files and web addresses. Probing stops at
 * the container, while both open methods hand over to FfmpegAudioDecoder and differ only in the
 * location and the cancel callback.
 */
#include "platform/backend/audio/FfmpegDecoding.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/audio/FfmpegAudioDecoder.h"
#include "platform/backend/audio/SoundContainer.h"

extern "C" {
#include <libavutil/log.h>
}

namespace engine::backend {

SoundInfo FfmpegDecoding::probe(const std::filesystem::path& file) const {
  SoundInfo info;
  // On failure the reason is already in info.error.
  auto container = SoundContainer::open(MediaLocation(file), info.error);
  if (!container) return info;
  info.readable = true;
  // Clamping alone would let NaN through, hence the finite test below. A length of -3 becomes 0,
  // and 1e8 seconds is about three years.
  const double length = container->length();
  // Whatever the container claims, a length is a finite float of at most a few years.
  info.length = std::isfinite(length) ? static_cast<float>(std::clamp(length, 0.0, 1e8)) : 0.0f;
  return info;
}

std::unique_ptr<AudioDecoder> FfmpegDecoding::open(const std::filesystem::path& file, std::string& error) const {
  return FfmpegAudioDecoder::open(MediaLocation(file), error);
}

std::unique_ptr<AudioDecoder> FfmpegDecoding::openAddress(const std::string& address, std::function<bool()> cancelled,
                                                          std::string& error) const {
  return FfmpegAudioDecoder::open(MediaLocation::web(address), error, std::move(cancelled));
}

const AudioDecoding& ffmpegDecoding() {
  // Initialised once, even with several threads calling. The log level is global to the process.
  static const FfmpegDecoding decoding = [] {
    av_log_set_level(AV_LOG_QUIET);
    return FfmpegDecoding();
  }();
  return decoding;
}

}  // namespace engine::backend
