/*
 * Offers the FFmpeg decoder behind the engine's general decoding interface, through one shared
 * object.
 */
#include "platform/backend/video/FfmpegVideoDecoding.h"

#include "platform/backend/video/FfmpegVideoDecoder.h"

extern "C" {
#include <libavutil/log.h>
}

namespace engine::backend {

std::unique_ptr<VideoDecoder> FfmpegVideoDecoding::open(const MediaLocation& where, Cancelled cancelled,
                                                        std::string& error) const {
  return FfmpegVideoDecoder::open(where, std::move(cancelled), error);
}

const VideoDecoding& ffmpegVideoDecoding() {
  // A function-local static is initialised once, even when threads race here, so the log level is
  // set before anyone gets the instance.
  static const FfmpegVideoDecoding decoding = [] {
    av_log_set_level(AV_LOG_QUIET);
    return FfmpegVideoDecoding();
  }();
  return decoding;
}

}  // namespace engine::backend
