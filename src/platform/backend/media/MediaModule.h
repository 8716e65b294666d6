#pragma once
#include "platform/media/AudioDecoder.h"
#include "platform/media/VideoDecoder.h"

namespace engine::backend {

// Sound and clip decoding live in a module of their own (FFmpeg and the hundred libraries it
// pulls in, some 20 MB resident), loaded the first time a sound or a clip is probed or opened:
// a guide that only shows pictures never maps them. When the module cannot be loaded, every
// sound and clip fails with the reason.
const AudioDecoding& moduleAudioDecoding();
const VideoDecoding& moduleVideoDecoding();

// What the module hands over: its two decodings, which live as long as the process.
struct MediaDecodings {
  const AudioDecoding* audio;
  const VideoDecoding* video;
};
using MediaModuleEntry = const MediaDecodings*();
inline constexpr const char* kMediaModuleEntry = "guide_media_decodings";

}  // namespace engine::backend
