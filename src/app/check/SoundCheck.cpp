/*
 * Tries a sound out by decoding its start, and sorts the outcome by whether any frames came out.
 */
#include "app/check/SoundCheck.h"

#include <vector>

#include "platform/media/AudioDecoder.h"
#include "platform/media/AudioFormat.h"

namespace guide::check {

void checkSound(CheckContext& context, const std::string& path) {
  const auto file = context.store().locate(path, engine::ResourceKind::Sound);
  const engine::AudioDecoding* decoding = engine::AudioDecoding::installed();
  // A path that leads to no file, or a build without a decoder, ends here without a finding.
  if (!file || decoding == nullptr) return;
  const std::string where = context.displayPath(*file);
  std::string error;
  const auto decoder = decoding->open(*file, error);
  if (!decoder) {
    context.report().error(where, 0, 0, "the sound cannot be played: " + error);
    return;
  }
  constexpr std::size_t kFrames = engine::kOutputRate;  // a second
  // One frame holds a sample for each channel, so the buffer is larger than the frame count passed
  // to read.
  std::vector<float> samples(kFrames * engine::kOutputChannels);
  if (decoder->read(samples.data(), kFrames) == 0) {
    context.report().error(where, 0, 0,
                           "the sound cannot be played: " + decoder->takeProblem().value_or("it holds no sound"));
    return;
  }
  if (auto problem = decoder->takeProblem()) context.report().warning(where, 0, 0, *problem);
}

}  // namespace guide::check
