/*
 * Opens a clip, picks one picture stream and hands its pictures out one by one as RGBA with a time
 * and a duration in seconds. Opening reads the container, chooses the stream, starts the decoder
 * feed and then fills in the clip's description, which later timing relies on. Each call for a
 * picture pulls a decoded frame, times it, drops it if a seek asked for a later place, and
 * converts it. Trouble met on the way is kept as one message until the caller takes it.
 */
#include "platform/backend/video/FfmpegVideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>


extern "C" {
#include <libavutil/display.h>
}

namespace engine::backend {

namespace {

// The demuxers of the clip formats: MP4 and MOV, Matroska and WebM, Ogg. Playlists and the
// other demuxers that open further files are not among them.
constexpr const char* kClipDemuxers = "mov,mp4,matroska,webm,ogg";
constexpr int kMaxThreads = 4;
constexpr std::size_t kRowAlign = 64;  // bytes
// A clip whose pictures end this much before its stated length has probably lost its end.
constexpr double kShortBy = 0.5;

// Clockwise degrees that stand the picture upright, from the stream's display matrix.
int rotationOf(const AVStream& stream) {
  const std::uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
  if (matrix == nullptr) return 0;
  const double counterClockwise = av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
  if (!std::isfinite(counterClockwise)) return 0;
  // FFmpeg gives the angle counter-clockwise, hence the minus sign. It is rounded to quarter
  // turns, and the double modulo keeps the result from 0 to 270: 90 counter-clockwise is quarter
  // -1, which becomes 3, so 270.
  const long quarter = std::lround(-counterClockwise / 90.0);
  return static_cast<int>(((quarter % 4) + 4) % 4) * 90;
}

int colourMatrixOf(const AVFrame& frame) {
  switch (frame.colorspace) {
    case AVCOL_SPC_BT709: return SWS_CS_ITU709;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL: return SWS_CS_BT2020;
    case AVCOL_SPC_SMPTE240M: return SWS_CS_SMPTE240M;
    case AVCOL_SPC_FCC: return SWS_CS_FCC;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M: return SWS_CS_ITU601;
    default: return frame.height >= 720 ? SWS_CS_ITU709 : SWS_CS_ITU601;  // unsaid: as HD or SD is made
  }
}

// The YUVJ formats imply full range by themselves, so they count even when the frame's range field
// is unset.
bool fullRange(const AVFrame& frame) {
  if (frame.color_range == AVCOL_RANGE_JPEG) return true;
  const auto f = static_cast<AVPixelFormat>(frame.format);
  return f == AV_PIX_FMT_YUVJ420P || f == AV_PIX_FMT_YUVJ422P || f == AV_PIX_FMT_YUVJ444P || f == AV_PIX_FMT_YUVJ440P;
}

}  // namespace

std::unique_ptr<FfmpegVideoDecoder> FfmpegVideoDecoder::open(const MediaLocation& where, Cancelled cancelled,
                                                             std::string& error) {
  // The constructor is private, which rules out make_unique. If start fails halfway, the
  // destructor releases whatever had been opened by then.
  std::unique_ptr<FfmpegVideoDecoder> d(new FfmpegVideoDecoder(where.name()));
  if (!d->start(where, std::move(cancelled), error)) return nullptr;
  return d;
}

// The feed and the container go before input_, because the container was opened through it and
// reads from it.
FfmpegVideoDecoder::~FfmpegVideoDecoder() {
  sws_freeContext(scaler_);
  feed_.close();
  avformat_close_input(&format_);  // leaves our own reader alone
  input_.reset();
}

bool FfmpegVideoDecoder::start(const MediaLocation& where, Cancelled cancelled, std::string& error) {
  input_ = MediaInput::open(where, std::move(cancelled), error);
  if (!input_) return false;
  format_ = input_->openContainer(kClipDemuxers, error);
  if (format_ == nullptr) return false;
  if (int r = avformat_find_stream_info(format_, nullptr); r < 0) {
    error = avError(r);
    return false;
  }
  const AVCodec* decoder = nullptr;
  bool undecodable = false;
  // Takes the first video stream that has a decoder, passing over cover art, which containers also
  // list as video. The undecodable flag only chooses between the two error messages.
  for (unsigned i = 0; i < format_->nb_streams && streamIndex_ < 0; ++i) {
    const AVStream& s = *format_->streams[i];
    if (s.codecpar->codec_type != AVMEDIA_TYPE_VIDEO || (s.disposition & AV_DISPOSITION_ATTACHED_PIC) != 0) continue;
    decoder = avcodec_find_decoder(s.codecpar->codec_id);
    if (decoder == nullptr) undecodable = true;
    else streamIndex_ = static_cast<int>(i);
  }
  if (streamIndex_ < 0) {
    error = undecodable ? "no decoder for its pictures" : "no pictures in it";
    return false;
  }
  const AVCodec* soundDecoder = nullptr;
  info_.hasSound = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &soundDecoder, 0) >= 0 && soundDecoder != nullptr;
  // The demuxer may then throw away packets of the other streams instead of handing them over.
  for (unsigned i = 0; i < format_->nb_streams; ++i)
    if (static_cast<int>(i) != streamIndex_) format_->streams[i]->discard = AVDISCARD_ALL;

  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1, and turns
  // 16 into 4.
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(kMaxThreads)));
  if (!feed_.open(*format_, streamIndex_, *decoder, threads, error)) return false;
  describe();
  return true;
}

void FfmpegVideoDecoder::describe() {
  AVStream& stream = *format_->streams[streamIndex_];
  info_.width = stream.codecpar->width;
  info_.height = stream.codecpar->height;
  const AVRational aspect = av_guess_sample_aspect_ratio(format_, &stream, nullptr);
  if (aspect.num > 0 && aspect.den > 0) info_.pixelAspect = static_cast<float>(av_q2d(aspect));
  // Written as a negated range so that NaN fails it too; such ratios become square pixels.
  if (!(info_.pixelAspect > 0.01f && info_.pixelAspect < 100.0f)) info_.pixelAspect = 1;
  info_.rotation = rotationOf(stream);
  AVRational rate = av_guess_frame_rate(format_, &stream, nullptr);
  if (rate.num <= 0 || rate.den <= 0) rate = stream.r_frame_rate;
  const double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
  // The rate ends up above 0 and at most 1000, so the division below is always sound.
  info_.frameRate = std::isfinite(fps) && fps > 0 && fps <= 1000 ? fps : 25;
  frameSeconds_ = 1 / info_.frameRate;
  double length = 0;
  // The stream's duration counts in its own time base, the container's in AV_TIME_BASE units. A
  // stream duration of 450000 at 1/90000 is 5 seconds.
  if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0) length = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
  else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) length = static_cast<double>(format_->duration) / AV_TIME_BASE;
  info_.length = std::isfinite(length) ? std::clamp(length, 0.0, 1e8) : 0;
  // Without a stored count it is estimated: 10 seconds at 25 frames a second make 250.
  info_.frameCount = stream.nb_frames > 0 ? stream.nb_frames : std::llround(info_.length * info_.frameRate);
  originPts_ = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
}

double FfmpegVideoDecoder::secondsOf(std::int64_t pts) const {
  return static_cast<double>(pts - originPts_) * av_q2d(format_->streams[streamIndex_]->time_base);
}

// Only the first damage in a clip is considered, and it never replaces a problem still waiting to
// be taken.
void FfmpegVideoDecoder::noteDamage(int code) {
  if (damageReported_) return;
  damageReported_ = true;
  if (!problem_)
    problem_ = "Damaged picture data in " + name_ + " near " + secondsText(decodedUntil_) + " s (" + avError(code) +
               "): skipped";
}

bool FfmpegVideoDecoder::next(VideoPicture& picture) {
  for (;;) {
    if (!feed_.next([this](int code) { noteDamage(code); })) {
      // A 10 second clip whose pictures end at 9.4 is reported, one ending at 9.6 is not. While
      // dropBefore_ is still set, the seek went past the last picture, and that is no sign of a
      // cut file.
      if (!problem_ && info_.length > 0 && decodedUntil_ < info_.length - kShortBy && !dropBefore_)
        problem_ = "The clip " + name_ + " ends at " + secondsText(decodedUntil_) + " s of its " +
                   secondsText(info_.length) + " s: the file may be cut short";
      return false;
    }
    const double tick = av_q2d(format_->streams[streamIndex_]->time_base);
    // A frame without a timestamp is taken to start where the previous one ended.
    const double t = feed_.frame->best_effort_timestamp != AV_NOPTS_VALUE ? secondsOf(feed_.frame->best_effort_timestamp) : decodedUntil_;
    const double d = feed_.frame->pkt_duration > 0 ? static_cast<double>(feed_.frame->pkt_duration) * tick : frameSeconds_;
    decodedUntil_ = t + d;
    if (dropBefore_) {
      // The end is compared, not the start, so the picture showing at the place is kept. At 25
      // frames a second and place 1.01, the picture from 0.96 to 1.00 goes and the one from 1.00
      // to 1.04 stays. The small margin absorbs rounding.
      if (t + d <= *dropBefore_ + 1e-6) {  // over before the place
        av_frame_unref(feed_.frame);
        continue;
      }
      dropBefore_.reset();
    }
    picture.time = t;
    picture.duration = d;
    // A frame that cannot be converted is skipped and the loop tries the next. The frame is
    // released either way.
    const bool converted = convert(picture);
    av_frame_unref(feed_.frame);
    if (converted) return true;
  }
}

bool FfmpegVideoDecoder::convert(VideoPicture& picture) {
  const int w = feed_.frame->width, h = feed_.frame->height;
  if (w <= 0 || h <= 0 || feed_.frame->format < 0) return false;
  int outW = w, outH = h;
  // The longer side is brought down to kMaxSide and the shape kept: 3840 by 2160 becomes 2048 by
  // 1152. A very thin picture still keeps one pixel.
  if (std::max(w, h) > kMaxSide) {
    const double scale = static_cast<double>(kMaxSide) / std::max(w, h);
    outW = std::max(1, static_cast<int>(std::lround(w * scale)));
    outH = std::max(1, static_cast<int>(std::lround(h * scale)));
  }
  // Reuses the scaler while sizes and format stay the same, otherwise frees it and returns
  // another, so the old pointer must always be replaced.
  scaler_ = sws_getCachedContext(scaler_, w, h, static_cast<AVPixelFormat>(feed_.frame->format), outW, outH, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (scaler_ == nullptr) {
    if (!problem_) problem_ = std::string("Cannot convert the pictures of ") + name_;
    return false;
  }
  // Set for each picture, as frames carry their own matrix and range. The output is full range,
  // with neutral brightness, contrast and saturation.
  sws_setColorspaceDetails(scaler_, sws_getCoefficients(colourMatrixOf(*feed_.frame)), fullRange(*feed_.frame) ? 1 : 0,
                           sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
  picture.width = outW;
  picture.height = outH;
  const auto row = static_cast<std::size_t>(outW) * 4;
  picture.rgba.resize(row * static_cast<std::size_t>(outH));
  // The converter writes whole blocks of pixels: rows that are not a multiple of its block
  // would get a wrong last few pixels, so such pictures go through rows of a padded width.
  const std::size_t padded = (row + kRowAlign - 1) / kRowAlign * kRowAlign;
  // At width 100 a row is 400 bytes, padded to 448, so scratch_ is used. At width 2048 a row is
  // 8192 bytes, already a multiple of 64, and the converter writes straight into the picture.
  std::uint8_t* target = picture.rgba.data();
  if (padded != row) {
    scratch_.resize(padded * static_cast<std::size_t>(outH) + kRowAlign);
    target = scratch_.data();
  }
  std::uint8_t* planes[4] = {target, nullptr, nullptr, nullptr};
  const int strides[4] = {static_cast<int>(padded), 0, 0, 0};
  sws_scale(scaler_, feed_.frame->data, feed_.frame->linesize, 0, h, planes, strides);
  if (target != picture.rgba.data())
    for (std::size_t y = 0; y < static_cast<std::size_t>(outH); ++y)
      std::memcpy(picture.rgba.data() + y * row, scratch_.data() + y * padded, row);
  return true;
}

void FfmpegVideoDecoder::seek(double place) {
  // NaN or infinity has no meaning as a place and could not be converted to a timestamp below.
  if (!std::isfinite(place)) return;
  place = std::max(place, 0.0);
  AVStream& stream = *format_->streams[streamIndex_];
  const double tick = av_q2d(stream.time_base);
  // Timestamps count from the stream's own start: 2.5 seconds at a time base of 1/512 is 1280
  // ticks after originPts_.
  const auto target = originPts_ + static_cast<std::int64_t>(std::floor(std::min(place, 1e8) / tick));
  feed_.restart();
  // Lands on a key frame at or before the target, since later frames need it to decode. next()
  // then decodes forward and drops what ends before the place.
  int r = av_seek_frame(format_, streamIndex_, target, AVSEEK_FLAG_BACKWARD);
  if (r < 0) r = avformat_seek_file(format_, streamIndex_, std::numeric_limits<std::int64_t>::min(), target, target, 0);
  if (r < 0) r = av_seek_frame(format_, streamIndex_, originPts_, AVSEEK_FLAG_BACKWARD);  // from the start, then
  if (r < 0 && !problem_) problem_ = "Cannot jump in the clip " + name_ + " (" + avError(r) + ")";
  dropBefore_ = place;
}

}  // namespace engine::backend
