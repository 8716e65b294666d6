#pragma once
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine::backend {

// A decoder of the codec for the stream's data, with the stream's parameters and time base and
// as many threads as given (the codec decides how it uses them). None, with the reason, when it
// cannot be opened; the caller frees it with avcodec_free_context.
AVCodecContext* openDecoder(const AVStream& stream, const AVCodec& codec, int threads, std::string& error);

}  // namespace engine::backend
