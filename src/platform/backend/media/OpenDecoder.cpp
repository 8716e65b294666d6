/*
 * Turns a stream's parameters into an opened codec context, or into null with the reason.
 */
#include "platform/backend/media/OpenDecoder.h"

#include "platform/backend/media/MediaInput.h"

namespace engine::backend {

AVCodecContext* openDecoder(const AVStream& stream, const AVCodec& codec, int threads, std::string& error) {
  AVCodecContext* context = avcodec_alloc_context3(&codec);
  if (context == nullptr) {
    error = "out of memory";
    return nullptr;
  }
  // The parameters go in before avcodec_open2, which sets the codec up from them.
  int r = avcodec_parameters_to_context(context, stream.codecpar);
  if (r >= 0) {
    context->pkt_timebase = stream.time_base;
    context->thread_count = threads;
    if (threads > 1) context->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    r = avcodec_open2(context, &codec, nullptr);
  }
  if (r < 0) {
    error = avError(r);
    // This also sets context to null, so the return below gives none on failure.
    avcodec_free_context(&context);
  }
  return context;
}

}  // namespace engine::backend
