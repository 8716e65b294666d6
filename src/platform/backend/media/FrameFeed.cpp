/*
 * Runs the libavcodec send and receive loop for one stream of an open container. Each call to next
 * first asks the codec for a frame and reads packets only when the codec wants more; once reading
 * ends, an empty packet makes it hand out what it still holds. open must succeed before next or
 * restart is called.
 */
#include "platform/backend/media/FrameFeed.h"

#include "platform/backend/media/OpenDecoder.h"

namespace engine::backend {

bool FrameFeed::open(AVFormatContext& container, int streamIndex, const AVCodec& decoder, int threads,
                     std::string& error) {
  // Closing first lets an open feed be opened again without leaking its codec, frame and packet.
  close();
  codec = openDecoder(*container.streams[streamIndex], decoder, threads, error);
  if (codec == nullptr) return false;
  frame = av_frame_alloc();
  packet = av_packet_alloc();
  if (frame == nullptr || packet == nullptr) {
    error = "out of memory";
    close();
    return false;
  }
  format = &container;
  stream = streamIndex;
  return true;
}

void FrameFeed::close() {
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&codec);
  format = nullptr;
  stream = -1;
  draining = packetWaiting = false;
  errorsInARow = 0;
  firstPacketPts = AV_NOPTS_VALUE;
}

bool FrameFeed::next(const std::function<void(int)>& damaged) {
  for (;;) {
    int r = avcodec_receive_frame(codec, frame);
    if (r == 0) {
      // Only a delivered frame ends a run of errors; receive and send failures share the count,
      // and the 65th in a row stops the feed.
      errorsInARow = 0;
      return true;
    }
    if (r == AVERROR_EOF) return false;
    if (r != AVERROR(EAGAIN)) {
      damaged(r);
      if (++errorsInARow > kMaxErrorsInARow) return false;
      continue;
    }
    if (draining) return false;
    // A waiting packet is used once in place of a read; clearing the flag afterwards makes the
    // next round read on.
    r = packetWaiting ? 0 : av_read_frame(format, packet);
    packetWaiting = false;
    if (r < 0) {
      if (r != AVERROR_EOF && r != AVERROR_EXIT) damaged(r);  // AVERROR_EXIT: the reader was cancelled
      // A null packet starts draining, after a read error as well as at the end, so frames held
      // back for reordering still come out.
      avcodec_send_packet(codec, nullptr);
      draining = true;
      continue;
    }
    if (packet->stream_index != stream) {
      av_packet_unref(packet);
      continue;
    }
    // Set once and kept across restart; a packet without a timestamp leaves it open for the next
    // one.
    if (firstPacketPts == AV_NOPTS_VALUE) firstPacketPts = packet->pts;
    r = avcodec_send_packet(codec, packet);
    av_packet_unref(packet);
    if (r < 0 && r != AVERROR(EAGAIN)) {
      damaged(r);
      if (++errorsInARow > kMaxErrorsInARow) return false;
    }
  }
}

void FrameFeed::restart() {
  // Flushing also ends the drained state, so the codec accepts packets again after the end was
  // reached.
  avcodec_flush_buffers(codec);
  av_packet_unref(packet);
  av_frame_unref(frame);
  draining = packetWaiting = false;
  errorsInARow = 0;
}

}  // namespace engine::backend
