#pragma once
#include <cstdint>
#include <functional>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine::backend {

// Takes decoded frames out of a codec, feeding it the packets of one stream of the container as
// it asks for them. Damaged data is skipped (each error told to damaged) until too many come in a
// row; at the end of the data, or where it stops making sense, what the codec holds comes out
// last. Owns the codec, frame and packet; the decoder owns the container.
struct FrameFeed {
  static constexpr int kMaxErrorsInARow = 64;

  FrameFeed() = default;
  FrameFeed(const FrameFeed&) = delete;
  FrameFeed& operator=(const FrameFeed&) = delete;
  ~FrameFeed() { close(); }

  // Opens the decoder for the container's stream with as many threads as given (see openDecoder),
  // and the frame and packet it fills; false with the reason.
  bool open(AVFormatContext& container, int streamIndex, const AVCodec& decoder, int threads, std::string& error);
  // Frees the codec, frame and packet and forgets where it was.
  void close();

  AVFormatContext* format = nullptr;
  int stream = -1;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  bool draining = false;
  bool packetWaiting = false;  // packet already holds the next packet to feed (read by a seek)
  int errorsInARow = 0;
  std::int64_t firstPacketPts = AV_NOPTS_VALUE;  // of the first packet fed since the start

  // The next decoded frame, in frame; false at the end.
  bool next(const std::function<void(int)>& damaged);
  // After a seek: the codec forgets what it held, and the next packet is read afresh.
  void restart();
};

}  // namespace engine::backend
