#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/media/FrameFeed.h"
#include "platform/backend/media/MediaInput.h"
#include "platform/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine::backend {

// Decodes the first picture track of a clip with libavcodec (H.264, HEVC, VP8, VP9, AV1, Theora,
// MPEG-4 and the rest Debian's FFmpeg has, in MP4, MOV, WebM, Matroska and Ogg) and converts
// each picture to RGBA with libswscale at its own size, kept within kMaxSide a side. Time 0 is the
// clip's start as the container gives it.
class FfmpegVideoDecoder final : public VideoDecoder {
 public:
  static constexpr int kMaxSide = 2048;

  // None, with the reason, when the clip cannot be read or has no picture track it can decode.
  static std::unique_ptr<FfmpegVideoDecoder> open(const MediaLocation& where, Cancelled cancelled, std::string& error);
  ~FfmpegVideoDecoder() override;
  FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
  FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

  const VideoInfo& info() const override { return info_; }
  bool next(VideoPicture& picture) override;
  void seek(double seconds) override;
  std::optional<std::string> takeProblem() override { return std::exchange(problem_, std::nullopt); }

 private:
  explicit FfmpegVideoDecoder(std::string name) : name_(std::move(name)) {}
  bool start(const MediaLocation& where, Cancelled cancelled, std::string& error);
  void describe();
  bool convert(VideoPicture& picture);
  double secondsOf(std::int64_t pts) const;
  void noteDamage(int code);

  std::string name_;
  std::unique_ptr<MediaInput> input_;
  AVFormatContext* format_ = nullptr;
  int streamIndex_ = -1;
  FrameFeed feed_;
  SwsContext* scaler_ = nullptr;
  std::vector<std::uint8_t> scratch_;  // converted rows of a padded width
  VideoInfo info_;
  std::int64_t originPts_ = 0;
  double frameSeconds_ = 0;  // one frame at the clip's rate
  std::optional<double> dropBefore_;  // set by a seek: pictures that end before it are skipped
  double decodedUntil_ = 0;
  std::optional<std::string> problem_;
  bool damageReported_ = false;
};

}  // namespace engine::backend
