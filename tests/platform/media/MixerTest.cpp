/*
 * Drives the mixer and its voices by hand on a single thread. The helpers feed and end put blocks
 * into a voice's ring in the decoder's place, and mix pulls frames out, so a test decides exactly
 * what has been decoded at each mix. Every block carries a generation and a start frame, by which
 * blocks decoded before a seek are told from those after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/media/Mixer.h"
#include "platform/media/Voice.h"

namespace {

using engine::Mixer;
using engine::Voice;
using engine::VoiceBlock;

// Fills the voice's ring as its decoder thread would: blocks of a constant value.
void feed(Voice& v, float left, float right, std::size_t blocks, std::uint32_t generation = 0, std::int64_t start = 0) {
  for (std::size_t i = 0; i < blocks; ++i) {
    VoiceBlock* b = v.freeBlock();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(b, nullptr);
    b->generation = generation;
    // The blocks follow one another without a gap: with start at 96,000 and 1,024 frames a block,
    // the third begins at 98,048.
    b->startFrame = start + static_cast<std::int64_t>(i * VoiceBlock::kFrames);
    b->frames = VoiceBlock::kFrames;
    b->end = false;
    for (std::size_t f = 0; f < VoiceBlock::kFrames; ++f) {
      b->samples[2 * f] = left;
      b->samples[2 * f + 1] = right;
    }
    // The block is handed over here, so everything in it must be filled in before.
    v.publish();
  }
}

// Publishes a block without samples that only marks the end. at is the frame after the last one,
// so 1,024 after a single full block.
void end(Voice& v, std::uint32_t generation, std::int64_t at) {
  VoiceBlock* b = v.freeBlock();
  ASSERT_NE(b, nullptr);
  *b = VoiceBlock{};
  b->generation = generation;
  b->startFrame = at;
  b->end = true;
  v.publish();
}

std::vector<float> mix(Mixer& m, std::size_t frames) {
  // The filling of 99 lies outside full scale, so a sample the mixer failed to write stands out
  // even where silence is expected.
  std::vector<float> out(frames * 2, 99.0f);
  m.mix(out.data(), frames, false);
  return out;
}

}  // namespace

TEST(Mixer, SumsVoicesTimesTheirVolumesAndClipsTheSum) {
  const struct {
    float a, volumeA, b, volumeB, expected;
  } cases[] = {
      {0.25f, 1, 0.25f, 1, 0.5f},     // two voices add up
      {0.5f, 0.5f, 0.1f, 1, 0.35f},   // each at its own volume
      {0.75f, 1, 0.5f, 1, 1.0f},      // the sum clips at full scale
      {-0.75f, 1, -0.5f, 1, -1.0f},   // on both sides
      {0.5f, 0, 0.25f, 1, 0.25f},     // a silenced voice adds nothing
  };
  for (const auto& c : cases) {
    Mixer m;
    auto a = std::make_unique<Voice>(0), b = std::make_unique<Voice>(0);
    feed(*a, c.a, -c.a, 1);
    feed(*b, c.b, -c.b, 1);
    a->setVolume(c.volumeA);
    b->setVolume(c.volumeB);
    ASSERT_TRUE(m.add(*a));
    ASSERT_TRUE(m.add(*b));
    const auto out = mix(m, 16);
    EXPECT_FLOAT_EQ(out[0], c.expected) << c.a << " + " << c.b;
    // The right side is fed the negative of the left. Index 31 is the right sample of the last of
    // 16 frames, so both sides and both ends of the mix are checked.
    EXPECT_FLOAT_EQ(out[31], -c.expected);
  }
}

TEST(Mixer, WithoutVoicesOrDataItWritesSilence) {
  Mixer m;
  EXPECT_EQ(mix(m, 8), std::vector<float>(16, 0.0f));
  auto starving = std::make_unique<Voice>(0);
  ASSERT_TRUE(m.add(*starving));
  EXPECT_EQ(mix(m, 8), std::vector<float>(16, 0.0f)) << "a device never waits for a late decoder";
  EXPECT_EQ(starving->heardFrame(), 0);
  // Both calls of 8 frames count although nothing was heard: the mixer's count goes on while the
  // voice's stands still.
  EXPECT_EQ(m.framesMixed(), 16u);
}

TEST(Mixer, AVoiceIsHeardFrameByFrameAndHeldWhilePaused) {
  Mixer m;
  auto voice = std::make_unique<Voice>(0);
  Voice& v = *voice;
  feed(v, 0.5f, 0.5f, 3);
  ASSERT_TRUE(m.add(v));
  // Takes all 1,024 frames of the first block and 476 of the second. The three blocks fed hold
  // 3,072, enough for the 1,600 heard in all.
  mix(m, 1500);  // across a block's end
  EXPECT_EQ(v.heardFrame(), 1500);
  v.setPaused(true);
  EXPECT_EQ(mix(m, 100), std::vector<float>(200, 0.0f));
  EXPECT_EQ(v.heardFrame(), 1500);
  v.setPaused(false);
  mix(m, 100);
  EXPECT_EQ(v.heardFrame(), 1600);
}

TEST(Mixer, ASeekDropsWhatWasDecodedBeforeIt) {
  Mixer m;
  auto voice = std::make_unique<Voice>(0);
  Voice& v = *voice;
  ASSERT_TRUE(m.add(v));
  feed(v, 0.1f, 0.1f, 2);  // generation 0, from the start
  mix(m, 10);
  v.seek(96000);
  EXPECT_EQ(v.heardFrame(), 96000) << "the place asked for, before the mixer gets there";
  // One seek has raised the voice's generation from 0 to 1, so the new block must carry 1. Most of
  // the two old blocks is still in the ring ahead of it; hearing 0.7 at once shows they were
  // passed over.
  feed(v, 0.7f, 0.7f, 1, 1, 96000);  // the decoder thread's answer
  const auto out = mix(m, 10);
  EXPECT_FLOAT_EQ(out[0], 0.7f);
  EXPECT_EQ(v.heardFrame(), 96010);
}

TEST(Mixer, TheEndOfTheSoundEndsTheVoice) {
  Mixer m;
  auto voice = std::make_unique<Voice>(0);
  Voice& v = *voice;
  ASSERT_TRUE(m.add(v));
  feed(v, 0.5f, 0.5f, 1);
  end(v, 0, VoiceBlock::kFrames);
  EXPECT_FALSE(v.ended());
  // More is asked for than the 1,024 frames fed: frame 1,023 is the last with sound and 1,024 the
  // first of silence. The voice counts as ended only once a mix has reached the end block.
  const auto out = mix(m, 2000);
  EXPECT_FLOAT_EQ(out[2 * 1023], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 1024], 0.0f);
  EXPECT_TRUE(v.ended());
  EXPECT_EQ(v.heardFrame(), 1024);
  v.seek(0);
  EXPECT_FALSE(v.ended()) << "a seek after the end plays again";
}

TEST(Mixer, ARemovedVoiceMayGoOnceNoMixCanReadIt) {
  Mixer m;
  auto voice = std::make_unique<Voice>(0);
  Voice& v = *voice;
  ASSERT_TRUE(m.add(v));
  mix(m, 8);
  // remove returns a mark for quietSince, which tells whether a mix that might still read the
  // voice is over. On this one thread no mix is running, so the answer is yes at once.
  const auto mark = m.remove(v);
  EXPECT_TRUE(m.quietSince(mark));
  // Fed after the removal, so silence shows that the mixer no longer takes from this voice.
  feed(v, 0.5f, 0.5f, 1);
  EXPECT_EQ(mix(m, 8), std::vector<float>(16, 0.0f));
}

TEST(Mixer, HoldsAFixedNumberOfVoices) {
  Mixer m;
  std::vector<std::unique_ptr<Voice>> voices;
  for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i) {
    voices.push_back(std::make_unique<Voice>(0));
    EXPECT_TRUE(m.add(*voices.back()));
  }
  auto extra = std::make_unique<Voice>(0);
  EXPECT_FALSE(m.add(*extra));
  // Frees a place that is not the last one added, and the extra voice has to fit into it.
  m.remove(*voices[3]);
  EXPECT_TRUE(m.add(*extra));
}
