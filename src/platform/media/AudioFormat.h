#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

// What every sound is decoded to and mixed in: 48 kHz, stereo, 32-bit float, interleaved.
inline constexpr int kOutputRate = 48000;
inline constexpr std::size_t kOutputChannels = 2;

// Output frames (one sample per channel) for seconds of sound; negative and non-finite times are 0.
inline std::int64_t framesOf(double seconds) {
  if (!(seconds > 0)) return 0;
  if (seconds > 1e9) seconds = 1e9;  // far beyond any sound, and far from overflow
  return std::llround(seconds * kOutputRate);
}
inline double secondsOf(std::int64_t frames) { return static_cast<double>(frames) / kOutputRate; }

}  // namespace engine
