#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mediatest {

// The left and right samples of a 16-bit stereo WAV file as written by the engine's recorder
// (its 44-byte header), as floats; empty when the file is not one.
struct Recording {
  std::vector<float> left, right;
  std::size_t frames() const { return left.size(); }
  // Largest magnitude of either channel in [from, to) seconds.
  float peak(double from, double to) const {
    float p = 0;
    const auto a = static_cast<std::size_t>(from * 48000), b = std::min(left.size(), static_cast<std::size_t>(to * 48000));
    for (std::size_t i = a; i < b; ++i) p = std::max({p, std::abs(left[i]), std::abs(right[i])});
    return p;
  }
};

inline Recording readRecording(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Recording r;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0) return r;
  for (std::size_t at = 44; at + 4 <= bytes.size(); at += 4) {
    auto sample = [&](std::size_t i) {
      const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
      return static_cast<float>(v) / 32767.0f;
    };
    r.left.push_back(sample(at));
    r.right.push_back(sample(at + 2));
  }
  return r;
}

}  // namespace mediatest
