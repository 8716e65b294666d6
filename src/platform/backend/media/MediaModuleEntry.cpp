// The media module's one entry: what MediaModule.cpp looks up after loading it.
#include "platform/backend/audio/FfmpegDecoding.h"
#include "platform/backend/media/MediaModule.h"
#include "platform/backend/video/FfmpegVideoDecoding.h"

extern "C" __attribute__((visibility("default"))) const engine::backend::MediaDecodings* guide_media_decodings() {
  static const engine::backend::MediaDecodings decodings{&engine::backend::ffmpegDecoding(),
                                                         &engine::backend::ffmpegVideoDecoding()};
  return &decodings;
}
