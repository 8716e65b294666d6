// What the video stage shows, drawn headless: the picture due at the player's time, the right
// way up and with the right shape, whole on the screen.
#include <gtest/gtest.h>

#include "../platform/media/TestClips.h"
#include "VideoApp.h"

using mediatest::VideoApp;

namespace {

int frameAt(const VideoApp::Frame& f, int x, int y) {
  const auto c = f.at(x, y);
  return cliptest::frameOfColour(c[0], c[1], c[2]);
}

}  // namespace

TEST(VideoPicture, TheScreenShowsThePictureDueAtThePlayersTime) {
  VideoApp v({"Clips/coded"}, true);
  v.addClip("Clips/coded.mp4", cliptest::h264WithSound());
  v.run("tap footer/0");
  if (v.lastFrame().rgb.empty()) GTEST_SKIP() << "no GL context here";
  for (const char* wait : {"wait 0.5", "wait 0.75", "wait 1"}) {
    v.run(wait);
    const auto f = v.lastFrame();
    ASSERT_EQ(f.width, 1920);
    ASSERT_EQ(f.height, 1080);
    const int expected = static_cast<int>(v.player().time() * 10 + 1e-4);  // a picture due within a microsecond is due
    EXPECT_EQ(frameAt(f, 960, 540), expected) << wait;
    EXPECT_EQ(static_cast<int>(v.player().picture()->time * 10 + 0.5), expected);
  }
  // 4:3 on 16:9: black on either side.
  const auto f = v.lastFrame();
  EXPECT_EQ(f.at(100, 540), (std::array<int, 3>{0, 0, 0}));
  EXPECT_NE(frameAt(f, 250, 540), -1) << "the picture starts at x = 240";
}

TEST(VideoPicture, ATurnedClipOfWidePixelsStandsUprightWithItsShape) {
  VideoApp v({"Clips/turned"}, true);
  v.addClip("Clips/turned.mp4", cliptest::turnedWidePixels());
  v.run("tap footer/0\nwait 0.5");
  const auto f = v.lastFrame();
  if (f.rgb.empty()) GTEST_SKIP() << "no GL context here";
  // 642×362 pixels twice as wide: 1284×362 to look at, turned a quarter: 362×1284, so 304 pixels
  // wide on a screen 1080 high, in the middle (808 to 1112).
  EXPECT_EQ(f.at(790, 540), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(f.at(1130, 540), (std::array<int, 3>{0, 0, 0}));
  EXPECT_NE(frameAt(f, 830, 300), -1);
  EXPECT_NE(frameAt(f, 1090, 300), -1);
  // The red block of the stored picture's top left corner shows at its bottom left, as ffmpeg's
  // own player shows the clip: 60 × 160 to look at, 51 × 135 pixels on this screen.
  const auto red = f.at(820, 1060);
  EXPECT_GT(red[0], 200);
  EXPECT_LT(red[2], 60);
  EXPECT_NE(frameAt(f, 880, 1060), -1) << "right of the block";
  EXPECT_NE(frameAt(f, 820, 920), -1) << "above the block";
}
