#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mediatest {

// The bytes of a PCM WAV file: 16-bit interleaved samples, or 8-bit ones when bits is 8.
inline std::string wavBytes(std::uint32_t rate, std::uint16_t channels, const std::vector<std::int16_t>& samples, int bits = 16) {
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
  };
  std::string data;
  for (std::int16_t v : samples) {
    if (bits == 8) data += static_cast<char>(static_cast<std::uint8_t>(128 + v / 256));
    else data += le(static_cast<std::uint16_t>(v), 2);
  }
  const auto size = static_cast<std::uint32_t>(data.size());
  const std::uint32_t blockAlign = channels * static_cast<std::uint32_t>(bits / 8);
  return "RIFF" + le(36 + size, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(channels, 2) + le(rate, 4) +
         le(rate * blockAlign, 4) + le(blockAlign, 2) + le(static_cast<std::uint32_t>(bits), 2) + "data" + le(size, 4) + data;
}

// Seconds of a tone (a square wave of 125 Hz at a quarter of full scale), or of silence, as a
// small WAV file: 8-bit mono at 1 kHz, so even an hour is a few MB.
inline std::string toneWav(double seconds, bool silent = false) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 1000 + 0.5));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = silent ? 0 : static_cast<std::int16_t>((i / 4) % 2 ? 8192 : -8192);
  return wavBytes(1000, 1, samples, 8);
}

}  // namespace mediatest
