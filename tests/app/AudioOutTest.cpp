// guide drive --audio-out: what the mixer produced on the virtual clock, as a WAV file.
#include <gtest/gtest.h>

#include <sstream>

#include "../platform/io/TempDir.h"
#include "../platform/media/WavSamples.h"
#include "app/CommandLine.h"
#include "app/Driver.h"
#include "navigation/LoadData.h"
#include "navigation/SettingsLoader.h"
#include "navigation/Undo.h"
#include "platform/io/Log.h"

namespace {

// Seconds of the recording at the start of a frame counted from the first one.
double at(int frame) { return (frame - 1) / 60.0; }

}  // namespace

TEST(AudioOut, TheRecordingHearsTheNarrationSilentWhilePausedAndGoneAfterABackStep) {
  engine::Log::instance().setEcho(false);
  LoadData::ResetState();
  SettingsLoader::settings.reset();
  Assets::Scripts::Undo::stack.clear();
  TempDir dir;
  const auto wav = dir.path / "heard.wav";
  auto parsed = guide::parseRunArguments({"--content", std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/media/guide",
                                          "--prefs", (dir.path / "prefs").string(), "--audio-out", wav.string()});
  ASSERT_TRUE(parsed.audioOut);
  std::ostringstream out;
  {
    guide::App app(parsed.app);
    app.audio().recordTo(*parsed.audioOut);
    guide::Driver driver(app, out);
    // Frames: 2 to start, 3 a tap (its click in the second), 2 a back key, 60 a second.
    std::istringstream script(
        "tap footer/0\n"         // 3-5: plays from frame 4
        "wait 1\n"               // 6-65
        "tap AudioControl/0\n"   // 66-68: paused from frame 67
        "wait 1\n"               // 69-128
        "tap AudioControl/0\n"   // 129-131: on again from frame 130
        "wait 0.5\n"             // 132-161
        "tap Tile#1\n"           // 162-164: the gallery
        "back\n"                 // 165-166: back from the gallery, still playing
        "wait 0.5\n"             // 167-196
        "tap Tile#0\n"           // 197-199: the page
        "tap header/0\n"         // 200-202: back from the page in frame 201: the narration ends
        "wait 1\n");             // 203-262
    EXPECT_EQ(driver.run(script), 0) << out.str();
  }
  const auto r = mediatest::readRecording(wav);
  ASSERT_EQ(r.frames(), 262u * 800u) << "every frame's sound, from the first";
  EXPECT_EQ(r.peak(0, at(4)), 0.0f) << "nothing before the tap";
  EXPECT_GT(r.peak(at(4) + 0.05, at(67)), 0.2f) << "the narration is heard";
  EXPECT_EQ(r.peak(at(67) + 0.001, at(130)), 0.0f) << "silent while paused";
  EXPECT_GT(r.peak(at(130) + 0.05, at(162)), 0.2f) << "heard again";
  EXPECT_GT(r.peak(at(166), at(197)), 0.2f) << "still after the back step from the gallery";
  EXPECT_EQ(r.peak(at(202) + 0.001, at(263)), 0.0f) << "gone after the back step from the page";
}
