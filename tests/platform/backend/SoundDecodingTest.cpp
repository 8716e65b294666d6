// Decoding every sound format through FFmpeg, seeking, and files that are not what they claim.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "../io/TempDir.h"
#include "../media/TestWav.h"
#include "platform/backend/audio/FfmpegDecoding.h"
#include "platform/media/AudioFormat.h"

namespace {

using engine::AudioDecoder;
using engine::backend::ffmpegDecoding;

std::filesystem::path fixture(const std::string& name) { return std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/media/" + name; }

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything the decoder gives from where it stands, interleaved.
std::vector<float> readAll(AudioDecoder& d) {
  std::vector<float> out;
  std::vector<float> block(1000 * 2);
  while (std::size_t n = d.read(block.data(), 1000)) out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(2 * n));
  return out;
}

std::unique_ptr<AudioDecoder> open(const std::filesystem::path& file) {
  std::string error;
  auto d = ffmpegDecoding().open(file, error);
  EXPECT_NE(d, nullptr) << file << ": " << error;
  return d;
}

// The first frame whose left sample stands clear of silence.
std::size_t onset(const std::vector<float>& s) {
  for (std::size_t i = 0; i < s.size() / 2; ++i)
    if (std::fabs(s[2 * i]) > 0.1f) return i;
  return s.size() / 2;
}

float peak(const std::vector<float>& s, std::size_t channel, double from, double to) {
  float p = 0;
  for (auto i = static_cast<std::size_t>(from * 48000); i < std::min(s.size() / 2, static_cast<std::size_t>(to * 48000)); ++i)
    p = std::max(p, std::fabs(s[2 * i + channel]));
  return p;
}

// The fixtures: one second each, silence then a 1 kHz tone from 0.5 s at half scale on the left
// (a quarter on the right of the stereo ones). See tests/fixtures/media/make.sh.
struct Format {
  const char* file;
  bool stereo;
  double lengthSlack;  // container padding, seconds
};
constexpr Format kFormats[] = {
    {"burst-vorbis.ogg", true, 0.01}, {"burst-opus.opus", false, 0.01}, {"burst-mp3.mp3", false, 0.08},
    {"burst-flac.flac", false, 0.01}, {"burst-aac.m4a", true, 0.03},
};
constexpr double kOnsetSlack = 0.003;  // seconds: a lossy codec's smear around a sharp onset

}  // namespace

TEST(SoundDecoding, EveryFormatDecodesToTheOutputFormatAtItsOwnPlace) {
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.file);
    const engine::SoundInfo info = ffmpegDecoding().probe(fixture(f.file));
    ASSERT_TRUE(info.readable) << info.error;
    EXPECT_NEAR(info.length, 1.0, f.lengthSlack);
    auto d = open(fixture(f.file));
    ASSERT_NE(d, nullptr);
    const auto s = readAll(*d);
    EXPECT_NEAR(static_cast<double>(s.size() / 2) / 48000, 1.0, f.lengthSlack);
    EXPECT_NEAR(static_cast<double>(onset(s)) / 48000, 0.5, kOnsetSlack);
    EXPECT_LT(peak(s, 0, 0, 0.49), 0.05) << "silence first";
    EXPECT_NEAR(peak(s, 0, 0.6, 0.9), 0.5, 0.06);
    EXPECT_NEAR(peak(s, 1, 0.6, 0.9), f.stereo ? 0.25 : 0.5, 0.06) << "right: its own channel, or the mono one at its level";
  }
}

TEST(SoundDecoding, SeeksLandWhereAsked) {
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.file);
    auto d = open(fixture(f.file));
    ASSERT_NE(d, nullptr);
    d->seek(engine::framesOf(0.3));
    auto s = readAll(*d);
    EXPECT_NEAR(static_cast<double>(onset(s)) / 48000, 0.2, kOnsetSlack) << "the onset 0.2 s after 0.3 s";
    d->seek(engine::framesOf(0.75));
    s = readAll(*d);
    EXPECT_NEAR(static_cast<double>(s.size() / 2) / 48000, 0.25, f.lengthSlack);
    EXPECT_GT(peak(s, 0, 0, 0.01), 0.3) << "in the tone at once";
    d->seek(engine::framesOf(0));
    EXPECT_NEAR(static_cast<double>(onset(readAll(*d))) / 48000, 0.5, kOnsetSlack) << "and back to the start";
    d->seek(engine::framesOf(5));
    std::vector<float> none(200);
    EXPECT_EQ(d->read(none.data(), 100), 0u) << "past the end";
  }
}

TEST(SoundDecoding, WavSeeksToTheSample) {
  TempDir dir;
  std::vector<std::int16_t> ramp(96000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(static_cast<int>(i % 20000) - 10000);
  dir.write("ramp.wav", mediatest::wavBytes(48000, 1, ramp));
  auto d = open(dir.path / "ramp.wav");
  ASSERT_NE(d, nullptr);
  auto expected = [&](std::int64_t frame) { return static_cast<float>(ramp[static_cast<std::size_t>(frame)]) / 32768.0f; };
  float s[4];
  ASSERT_EQ(d->read(s, 2), 2u);
  EXPECT_EQ(s[0], expected(0)) << "time 0 is the first sample";
  EXPECT_EQ(s[1], expected(0)) << "mono on both sides";
  for (std::int64_t frame : {12345, 1, 95999, 47000}) {
    d->seek(frame);
    ASSERT_EQ(d->read(s, 1), 1u);
    EXPECT_EQ(s[0], expected(frame)) << frame;
  }
}

TEST(SoundDecoding, FilesThatAreNoSoundAreRefusedWithTheReason) {
  TempDir dir;
  std::string noise(4096, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.ogg", ""},
      {"noise.mp3", noise},
      {"picture.wav", bytesOf(std::string(GUIDE_SOURCE_DIR) + "/resources/ui/Audio.png")},
      // A playlist would have the demuxer open the addresses it names.
      {"list.ogg", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:9/a.ts\n#EXT-X-ENDLIST\n"},
      {"concat.ogg", "ffconcat version 1.0\nfile /etc/passwd\n"},
  };
  for (const auto& c : cases) {
    dir.write(c.name, c.bytes);
    const engine::SoundInfo info = ffmpegDecoding().probe(dir.path / c.name);
    EXPECT_FALSE(info.readable) << c.name;
    EXPECT_FALSE(info.error.empty()) << c.name;
    std::string error;
    EXPECT_EQ(ffmpegDecoding().open(dir.path / c.name, error), nullptr) << c.name;
  }
  EXPECT_FALSE(ffmpegDecoding().probe(dir.path / "missing.ogg").readable);
}

TEST(SoundDecoding, ACutOrDamagedFilePlaysWhatItHasAndSaysSo) {
  TempDir dir;
  // A WAV file whose header promises two seconds and whose data stop after one: its length is
  // what is there.
  const std::string wav = mediatest::wavBytes(8000, 1, std::vector<std::int16_t>(16000, 1000));
  dir.write("cut.wav", wav.substr(0, 44 + 8000 * 2));
  EXPECT_NEAR(ffmpegDecoding().probe(dir.path / "cut.wav").length, 1.0, 0.01);
  auto cut = open(dir.path / "cut.wav");
  ASSERT_NE(cut, nullptr);
  EXPECT_NEAR(static_cast<double>(readAll(*cut).size() / 2) / 48000, 1.0, 0.01);
  // Damage in the middle of an MP3 file: the frames around it are skipped, the rest plays.
  std::string mp3 = bytesOf(fixture("burst-mp3.mp3"));
  for (std::size_t i = mp3.size() / 2; i < mp3.size() / 2 + 64; ++i) mp3[i] = static_cast<char>(mp3[i] ^ 0x5A);
  dir.write("damaged.mp3", mp3);
  auto damaged = open(dir.path / "damaged.mp3");
  ASSERT_NE(damaged, nullptr);
  EXPECT_GT(readAll(*damaged).size() / 2, 40000u);
  const auto problem = damaged->takeProblem();
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->rfind("Damaged sound data in damaged.mp3 near 0.", 0), 0u) << *problem;
  // Every format cut short: refused with the reason (its index was at the end), or what is left plays.
  for (const Format& f : kFormats) {
    const std::string whole = bytesOf(fixture(f.file));
    dir.write(std::string("cut-") + f.file, whole.substr(0, whole.size() * 6 / 10));
    std::string error;
    if (auto d = ffmpegDecoding().open(dir.path / (std::string("cut-") + f.file), error)) {
      EXPECT_LT(readAll(*d).size() / 2, 48000u) << f.file;
    } else {
      EXPECT_FALSE(error.empty()) << f.file;
    }
  }
}
