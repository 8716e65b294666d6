#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace engine {

// Writes output-format sound (48 kHz stereo float) to a 16-bit PCM WAV file. The header is kept
// up to date every second of sound, so the file reads even if the writer never closes.
class WavWriter {
 public:
  // Throws std::runtime_error when the file cannot be made.
  explicit WavWriter(const std::filesystem::path& file);
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  void write(std::span<const float> interleaved);
  std::uint64_t framesWritten() const { return frames_; }

 private:
  void writeHeader();

  std::ofstream out_;
  std::uint64_t frames_ = 0;
  std::uint64_t framesAtHeader_ = 0;
};

}  // namespace engine
