// Decoding clips through FFmpeg: every codec and container, where seeks land, the shape of the
// picture, and sources that are not what they claim.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../media/LoopbackServer.h"
#include "../media/TestClips.h"
#include "../media/TestWav.h"
#include "platform/backend/video/FfmpegVideoDecoding.h"

namespace {

using engine::MediaLocation;
using engine::VideoDecoder;
using engine::VideoPicture;
using engine::backend::ffmpegVideoDecoding;

// Gives null when the source is refused and leaves the judgement to the test, since some tests
// expect just that. The reason is copied out if the caller asks for it.
std::unique_ptr<VideoDecoder> open(const MediaLocation& where, std::string* error = nullptr) {
  std::string why;
  auto d = ffmpegVideoDecoding().open(where, {}, why);
  if (error != nullptr) *error = why;
  return d;
}

// The frame a picture shows, read from the colour at its centre.
int frameShown(const VideoPicture& p) {
  // The middle row times the width plus the middle column, at four bytes a pixel: for 160 by 120
  // that is (60 * 160 + 80) * 4 = 38720.
  const std::size_t at = (static_cast<std::size_t>(p.height / 2) * static_cast<std::size_t>(p.width) +
                          static_cast<std::size_t>(p.width / 2)) *
                         4;
  return cliptest::frameOfColour(p.rgba[at], p.rgba[at + 1], p.rgba[at + 2]);
}

// Opened as binary so that the clip's bytes arrive unchanged; a file that cannot be opened gives
// an empty string.
std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Kind {
  const char* name;
  // A function and not a path, so that a clip is asked for only when a test reaches it and not
  // while the table is set up.
  std::filesystem::path (*make)();
  bool sound;
};
const Kind kKinds[] = {{"H.264 in MP4", &cliptest::h264WithSound, true},
                       {"VP8 in WebM", &cliptest::vp8WithSound, true},
                       {"VP9 in Matroska", &cliptest::vp9Silent, false},
                       {"MPEG-4 in MOV", &cliptest::mpeg4InMov, false},
                       {"Theora in Ogg", &cliptest::theoraWithSound, true}};

}  // namespace

// The clips share one script: 30 pictures of 160 by 120, ten a second, each coloured by its
// number. Picture n must therefore come n-th, at n / 10 seconds, and last 0.1.
TEST(VideoDecoding, EveryCodecAndContainerGivesEachPictureInTurn) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    std::string error;
    auto d = open(MediaLocation(k.make()), &error);
    ASSERT_NE(d, nullptr) << error;
    const engine::VideoInfo& info = d->info();
    EXPECT_EQ(info.width, 160);
    EXPECT_EQ(info.height, 120);
    EXPECT_FLOAT_EQ(info.pixelAspect, 1);
    EXPECT_EQ(info.rotation, 0);
    EXPECT_NEAR(info.frameRate, 10, 1e-6);
    EXPECT_EQ(info.frameCount, 30);
    EXPECT_NEAR(info.length, 3, 0.1);
    EXPECT_EQ(info.hasSound, k.sound);
    VideoPicture p;
    int n = 0;
    // The same picture object is passed to each call, so a decoder that failed to refresh its
    // pixels would show the earlier number.
    while (d->next(p)) {
      ASSERT_EQ(p.width, 160);
      ASSERT_EQ(p.rgba.size(), 160u * 120u * 4u);
      EXPECT_EQ(frameShown(p), n);
      EXPECT_NEAR(p.time, n / 10.0, 1e-3);
      EXPECT_NEAR(p.duration, 0.1, 1e-3);
      ++n;
    }
    EXPECT_EQ(n, 30);
    // Reaching the end of a whole clip is no problem to report, unlike the end of one cut short.
    EXPECT_EQ(d->takeProblem(), std::nullopt);
  }
}

TEST(VideoDecoding, ASeekShowsThePictureOfThePlaceDecodedFromTheKeyFrameBefore) {
  // One key frame every 3 seconds: every place but the start is decoded forward to.
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    auto d = open(MediaLocation(k.make()));
    ASSERT_NE(d, nullptr);
    VideoPicture p;
    // The places jump back and forth, so a seek cannot pass by merely reading on from where the
    // last one stopped.
    for (double place : {2.55, 0.0, 1.25, 0.05, 2.95, 0.7, 1.999}) {
      d->seek(place);
      ASSERT_TRUE(d->next(p)) << place;
      // A place between two pictures shows the one already on screen, so the number is rounded
      // down: 2.55 gives 25 and 1.999 gives 19, not 20.
      EXPECT_EQ(frameShown(p), static_cast<int>(place * 10)) << place;
      EXPECT_NEAR(p.time, static_cast<int>(place * 10) / 10.0, 1e-3) << place;
      // 2.95 lies in picture 29, the last, so there is none after it to ask for.
      if (place < 2.9) {
        ASSERT_TRUE(d->next(p));
        EXPECT_EQ(frameShown(p), static_cast<int>(place * 10) + 1) << place;
      }
    }
    d->seek(10);  // past the end: nothing more
    EXPECT_FALSE(d->next(p));
  }
}

TEST(VideoDecoding, AWebClipWithItsIndexAtTheEndIsReadAnywhereFromAServerWithoutRanges) {
  // Such a server answers every request with the whole file; the index stands after the pictures.
  mediatest::LoopbackServer server(cliptest::indexAtTheEnd(), "video/quicktime",
                                   mediatest::LoopbackServer::Ranges::Ignored);
  std::string error;
  auto d = open(MediaLocation::web(server.address("/clip.mov")), &error);
  ASSERT_NE(d, nullptr) << error;
  EXPECT_EQ(d->info().frameCount, 30);
  VideoPicture p;
  int n = 0;
  while (d->next(p)) EXPECT_EQ(frameShown(p), n++);
  EXPECT_EQ(n, 30);
  // One step back and two forward, all after the clip was read to its end, so the bytes received
  // have to be kept for reuse.
  for (double place : {1.25, 0.0, 2.55}) {
    d->seek(place);
    ASSERT_TRUE(d->next(p)) << place;
    EXPECT_EQ(frameShown(p), static_cast<int>(place * 10)) << place;
  }
  EXPECT_EQ(d->takeProblem(), std::nullopt);
  // Counted last, so that it covers the opening, the full read and the seeks together.
  EXPECT_EQ(server.requests(), 1) << "read once, then from what came";
}

TEST(VideoDecoding, OddSizesPixelShapesAndTurnsAreReported) {
  auto d = open(MediaLocation(cliptest::turnedWidePixels()));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->info().width, 642);
  EXPECT_EQ(d->info().height, 362);
  EXPECT_FLOAT_EQ(d->info().pixelAspect, 2);
  // ffmpeg's "rotate=90" writes a quarter turn anticlockwise (as its own player shows the clip),
  // which is three quarters clockwise.
  EXPECT_EQ(d->info().rotation, 270);
  {
    VideoPicture wide;
    ASSERT_TRUE(d->next(wide));
    ASSERT_EQ(wide.width, 642);
    // Both edge columns are read along with inner ones, so that a picture whose sides were not
    // filled is noticed too.
    for (const int x : {0, 100, 320, 640, 641}) {
      const std::size_t at = (200u * 642u + static_cast<std::size_t>(x)) * 4u;
      EXPECT_EQ(cliptest::frameOfColour(wide.rgba[at], wide.rgba[at + 1], wide.rgba[at + 2]), 0) << "column " << x;
    }
  }
  // An odd width and height (4:2:0 pictures round their colour planes up).
  const auto odd = cliptest::clip(
      "odd.webm", {"-f", "lavfi", "-i", cliptest::codedPictures(321, 181, 1), "-c:v", "libvpx-vp9", "-b:v", "1M"});
  // Assigning releases the decoder of the first clip; from here on d reads the odd-sized one.
  d = open(MediaLocation(odd));
  ASSERT_NE(d, nullptr);
  VideoPicture p;
  ASSERT_TRUE(d->next(p));
  EXPECT_EQ(p.width, 321);
  EXPECT_EQ(p.height, 181);
  // Rows are packed without padding even at an odd width: 321 * 181 * 4 = 232404 bytes.
  EXPECT_EQ(p.rgba.size(), 321u * 181u * 4u);
  EXPECT_EQ(frameShown(p), 0);
  // The last row is the picture's too, not what lies past it.
  const std::size_t last = (180u * 321u + 320u) * 4u;
  // The bottom right pixel, row 180 and column 320, starts at (180 * 321 + 320) * 4 = 232400 and
  // takes the last four bytes of the buffer.
  EXPECT_EQ(cliptest::frameOfColour(p.rgba[last], p.rgba[last + 1], p.rgba[last + 2]), 0);
}

TEST(VideoDecoding, AClipCutShortEndsWhereItsDataDoesAndSaysSo) {
  const std::string whole = bytesOf(cliptest::h264WithSound());
  TempDir dir;
  // Half the file must still open, so the test counts on the clip's index standing in the front
  // half.
  dir.write("cut.mp4", whole.substr(0, whole.size() / 2));
  auto d = open(MediaLocation(dir.path / "cut.mp4"));
  ASSERT_NE(d, nullptr);
  VideoPicture p;
  int n = 0;
  while (d->next(p)) EXPECT_EQ(frameShown(p), n++);
  // The bounds are loose because how many pictures fit in half the bytes depends on the encoder.
  // Those that do come must still be the right ones in order.
  EXPECT_GT(n, 3);
  EXPECT_LT(n, 30);
  // Asked for after the reading, since the missing data are met only once the decoder gets there.
  const auto problem = d->takeProblem();
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("cut short"), std::string::npos) << *problem;
}

TEST(VideoDecoding, WhatIsNoClipIsRefusedWithTheReason) {
  TempDir dir;
  dir.write("noise.mp4", std::string(4096, '\x5a'));
  dir.write("tone.wav", mediatest::toneWav(1));
  // The list names a clip that exists and decodes, so a refusal can only come from the list itself
  // and not from what it points to.
  dir.write("list.mp4", "ffconcat version 1.0\nfile '" + cliptest::h264WithSound().string() + "'\n");
  // Each source is paired with a part of the message expected, so that a refusal for some other
  // cause fails the test. The web cases cover an address with a scheme that is not allowed and a
  // local port where nothing is expected to listen.
  const struct {
    MediaLocation where;
    const char* reason;
  } cases[] = {
      {MediaLocation(dir.path / "missing.mp4"), "No such file"},
      {MediaLocation(dir.path / "noise.mp4"), "Invalid data"},
      {MediaLocation(dir.path / "tone.wav"), "Invalid"},  // not among the clip containers
      {MediaLocation(dir.path / "list.mp4"), "Invalid"},  // a list of other files is not read
      {MediaLocation::web("file://" + cliptest::h264WithSound().string()), "only http and https"},
      {MediaLocation::web("http://127.0.0.1:1/clip.mp4"), "Connection refused"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(open(c.where, &error), nullptr) << c.where.name();
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.where.name() << ": " << error;
  }
}
