// The decoder thread's queue: which picture a clock gets, seeks, dropping what comes too late,
// and clips that fail.
#include "platform/media/VideoStream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

using engine::VideoStream;

// Pictures of one pixel at 10 a second (or the rate given), the pixel's red the picture's
// number, their times rounded to milliseconds if asked; "broken" does not open, "empty" opens
// with no picture. While held is set, next() waits.
class FakeVideoDecoding : public engine::VideoDecoding {
 public:
  std::atomic<bool> held{false};
  int pictures = 30;
  int rate = 10;
  bool inMilliseconds = false;

  std::unique_ptr<engine::VideoDecoder> open(const engine::MediaLocation& where, engine::Cancelled cancelled,
                                             std::string& error) const override {
    if (where.name() == "broken") {
      error = "it is broken";
      return nullptr;
    }
    return std::make_unique<Decoder>(*this, where.name() == "empty" ? 0 : pictures, std::move(cancelled));
  }

 private:
  class Decoder : public engine::VideoDecoder {
   public:
    Decoder(const FakeVideoDecoding& owner, int count, engine::Cancelled cancelled)
        : owner_(owner), count_(count), cancelled_(std::move(cancelled)) {
      info_.width = info_.height = 1;
      info_.frameRate = owner.rate;
      info_.frameCount = count;
      info_.length = count / info_.frameRate;
    }
    const engine::VideoInfo& info() const override { return info_; }
    bool next(engine::VideoPicture& p) override {
      while (owner_.held && !cancelled_()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (next_ >= count_) return false;
      p.time = next_ / info_.frameRate;
      if (owner_.inMilliseconds) p.time = std::round(p.time * 1000) / 1000;
      p.duration = 1 / info_.frameRate;
      p.width = p.height = 1;
      p.rgba = {static_cast<std::uint8_t>(next_), 0, 0, 255};
      ++next_;
      return true;
    }
    void seek(double seconds) override { next_ = static_cast<int>(seconds * info_.frameRate + 1e-9); }
    std::optional<std::string> takeProblem() override { return std::nullopt; }

   private:
    const FakeVideoDecoding& owner_;
    int count_;
    engine::Cancelled cancelled_;
    engine::VideoInfo info_;
    int next_ = 0;
  };
};

int shown(const std::shared_ptr<const engine::VideoPicture>& p) { return p ? p->rgba[0] : -1; }

}  // namespace

TEST(VideoStream, OnTheFrameClockTheClockGetsThePictureDueThenWhateverTheDecodersSpeed) {
  FakeVideoDecoding decoding;
  VideoStream stream(decoding, engine::MediaLocation("clip"));
  const VideoStream::Status s = stream.status(true);
  EXPECT_EQ(s.opening, VideoStream::Opening::Open);
  EXPECT_TRUE(s.hasPicture);
  EXPECT_EQ(stream.info().frameCount, 30);
  for (int frame = 0; frame < 120; ++frame) EXPECT_EQ(shown(stream.pictureAt(frame / 60.0, true)), frame / 6) << frame;
  EXPECT_EQ(stream.dropped(), 0u) << "at 60 frames a second every picture of 10 a second is shown";
  // A jump forward passes over what lies between; one back starts again there.
  stream.seek(2.5);
  EXPECT_EQ(shown(stream.pictureAt(2.5, true)), 25);
  stream.seek(0.7);
  EXPECT_EQ(shown(stream.pictureAt(0.7, true)), 7);
  // Late: the pictures due meanwhile are dropped, the one due now is shown.
  EXPECT_EQ(shown(stream.pictureAt(1.25, true)), 12);
  EXPECT_EQ(stream.dropped(), 4u);
  EXPECT_EQ(shown(stream.pictureAt(9, true)), 29);
  EXPECT_TRUE(stream.status(false).ended);
}

TEST(VideoStream, AClipAtTheFrameRateShowsEveryPictureThoughItsTimesAreInMilliseconds) {
  FakeVideoDecoding decoding;
  decoding.rate = 60;
  decoding.pictures = 120;
  decoding.inMilliseconds = true;  // 0, 17, 33, 50, ... ms
  VideoStream stream(decoding, engine::MediaLocation("clip"));
  double clock = 0;
  for (int frame = 0; frame < 120; ++frame, clock += 1 / 60.0) EXPECT_EQ(shown(stream.pictureAt(clock, true)), frame);
  EXPECT_EQ(stream.dropped(), 0u);
}

TEST(VideoStream, WithoutWaitingASlowDecoderIsPassedOverNotWaitedFor) {
  FakeVideoDecoding decoding;
  decoding.held = true;
  VideoStream stream(decoding, engine::MediaLocation("clip"));
  EXPECT_EQ(stream.pictureAt(0.95, false), nullptr) << "nothing decoded yet, and no wait for it";
  decoding.held = false;
  // Once the decoder catches up, the picture due now is shown.
  std::shared_ptr<const engine::VideoPicture> p;
  for (int i = 0; i < 5000 && shown(p) != 9; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    p = stream.pictureAt(0.95, false);
  }
  EXPECT_EQ(shown(p), 9);
}

TEST(VideoStream, AClipThatDoesNotOpenOrHasNoPictureSaysWhy) {
  FakeVideoDecoding decoding;
  VideoStream broken(decoding, engine::MediaLocation("broken"));
  EXPECT_EQ(broken.status(true).opening, VideoStream::Opening::Failed);
  EXPECT_EQ(broken.error(), "it is broken");
  EXPECT_EQ(broken.pictureAt(1, true), nullptr);
  VideoStream empty(decoding, engine::MediaLocation("empty"));
  const VideoStream::Status s = empty.status(true);
  EXPECT_EQ(s.opening, VideoStream::Opening::Open);
  EXPECT_FALSE(s.hasPicture);
  EXPECT_TRUE(s.ended);
  EXPECT_EQ(empty.error(), "no picture in it decodes");
}

TEST(VideoStream, GoingAwayWhileTheDecoderWaitsDoesNotHang) {
  FakeVideoDecoding decoding;
  decoding.held = true;
  auto stream = std::make_unique<VideoStream>(decoding, engine::MediaLocation("clip"));
  EXPECT_EQ(stream->pictureAt(0, false), nullptr);
  stream.reset();  // the decoder is told it is cancelled
}
