// Sound and clip decoding come as a module loaded with the first sound: a guide that shows only
// pictures never maps FFmpeg and the libraries it pulls in.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Registration.h"
#include "platform/media/AudioDecoder.h"

namespace {

bool mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(library) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(MediaModule, FfmpegIsLoadedWithTheFirstSoundOnly) {
  guide::registerComponents();
  if (mapped("libguide_media_decoding")) GTEST_SKIP() << "a sound was decoded earlier in this process";
  EXPECT_FALSE(mapped("libavcodec"));
  const engine::SoundInfo info =
      engine::AudioDecoding::installed()->probe(std::string(GUIDE_SOURCE_DIR) + "/content/Sounds/click.wav");
  EXPECT_TRUE(info.readable) << info.error;
  EXPECT_TRUE(mapped("libguide_media_decoding"));
  EXPECT_TRUE(mapped("libavcodec"));
}
