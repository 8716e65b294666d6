#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/audio/SoundContainer.h"
#include "platform/backend/media/FrameFeed.h"
#include "platform/media/AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
}

namespace engine::backend {

// Decodes one sound with libavcodec and resamples it with libswresample to the output format.
//
// Time 0 is the first sample the codec gives from the start of the file. A seek asks the
// demuxer for a place a little before the one wanted (the pre-roll a lossy codec needs to sound
// right again), makes sure it did not land after it, and drops what is decoded before the
// place: exact to the sample wherever the container's timestamps are. A seek that lands on the
// start opens the file afresh, as some containers trim the codec's start padding only on a
// first read.
class FfmpegAudioDecoder final : public AudioDecoder {
 public:
  // A web address is read through the network; cancelled (which may be empty) stops its waits.
  static std::unique_ptr<FfmpegAudioDecoder> open(const MediaLocation& where, std::string& error,
                                                  std::function<bool()> cancelled = {});
  ~FfmpegAudioDecoder() override;
  FfmpegAudioDecoder(const FfmpegAudioDecoder&) = delete;
  FfmpegAudioDecoder& operator=(const FfmpegAudioDecoder&) = delete;

  std::size_t read(float* out, std::size_t frames) override;
  void seek(std::int64_t frame) override;
  std::optional<std::string> takeProblem() override;

 private:
  FfmpegAudioDecoder(MediaLocation where, std::function<bool()> cancelled)
      : where_(std::move(where)), cancelled_(std::move(cancelled)) {}
  bool start(std::string& error);  // (re)opens the file and decodes its first frame
  void release();
  enum class Landing { Before, AtStart, Failed };
  Landing landBefore(std::int64_t pts);
  bool nextFrame();  // the next decoded frame in feed_.frame; false at the end
  void resample(const AVFrame& frame);
  bool configureResampler(const AVFrame& frame);
  void drainResampler();
  void appendConverted(const std::uint8_t** input, int count);
  void noteProblem(std::string problem);
  void noteDamage(int code);
  void checkLength();
  double secondsOf(std::int64_t pts) const;
  double tick() const { return av_q2d(container_->stream().time_base); }

  MediaLocation where_;
  std::function<bool()> cancelled_;
  std::unique_ptr<SoundContainer> container_;
  FrameFeed feed_;
  SwrContext* resampler_ = nullptr;
  AVChannelLayout resamplerLayout_{};
  int resamplerRate_ = 0;
  int resamplerFormat_ = -1;
  std::vector<float> pending_;  // converted, not yet read
  std::size_t pendingAt_ = 0;   // frames of pending_ already read
  bool frameWaiting_ = false;   // feed_.frame holds the first frame of the file, not yet resampled
  bool finished_ = false;
  std::int64_t originPts_ = 0;
  double preroll_ = 0;
  std::optional<double> dropUntil_;  // seconds; set by a seek
  double decodedUntil_ = 0;          // seconds: the end of the last frame decoded
  std::optional<std::string> problem_;
  bool damageReported_ = false;
  bool shortReported_ = false;
};

}  // namespace engine::backend
