/*
 * Converts float samples to 16-bit little-endian PCM behind a 44-byte RIFF header. The constructor
 * writes a header for zero frames, write appends samples after it, and writeHeader goes back to
 * the start of the file to bring the sizes up to date. The frame count drives both the sizes and
 * the decision when to refresh them.
 */
#include "platform/media/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/media/AudioFormat.h"

namespace engine {

namespace {

constexpr std::uint32_t kBytesPerFrame = 2 * kOutputChannels;
// A RIFF file counts its bytes in 32 bits: sound beyond that (about six hours) is not written.
constexpr std::uint64_t kMaxFrames = (0xFFFFFFFFull - 36) / kBytesPerFrame;

// Lowest byte first, as RIFF wants: the value 258 in two bytes becomes 2, then 1.
void put(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file) : out_(file, std::ios::binary | std::ios::trunc) {
  if (!out_) throw std::runtime_error("cannot write " + file.string());
  writeHeader();
}

WavWriter::~WavWriter() { writeHeader(); }

void WavWriter::writeHeader() {
  const auto data = static_cast<std::uint32_t>(frames_ * kBytesPerFrame);
  std::string h = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  put(h, 36 + data, 4);
  h += "WAVEfmt ";
  put(h, 16, 4);
  put(h, 1, 2);  // PCM
  put(h, kOutputChannels, 2);
  put(h, kOutputRate, 4);
  put(h, kOutputRate * kBytesPerFrame, 4);
  put(h, kBytesPerFrame, 2);
  put(h, 16, 2);
  h += "data";
  put(h, data, 4);
  const auto end = out_.tellp();
  out_.seekp(0);
  out_.write(h.data(), static_cast<std::streamsize>(h.size()));
  // In the first call the old end is 0, so the position stays just behind the new header, where
  // the samples begin. Later calls return to the end, or the next samples would overwrite earlier
  // ones.
  if (end > static_cast<std::streamoff>(h.size())) out_.seekp(end);
  out_.flush();
  framesAtHeader_ = frames_;
}

void WavWriter::write(std::span<const float> interleaved) {
  std::size_t frames = interleaved.size() / kOutputChannels;
  // frames_ never passes kMaxFrames, so the subtraction cannot wrap; at the limit it gives 0 and
  // nothing more is appended.
  frames = static_cast<std::size_t>(std::min<std::uint64_t>(frames, kMaxFrames - frames_));
  std::vector<char> bytes(frames * kBytesPerFrame);
  for (std::size_t i = 0; i < frames * kOutputChannels; ++i) {
    // Clamping first keeps loud sums from wrapping to the opposite sign: 1.5 becomes 32767 and
    // -1.5 becomes -32767.
    const auto v = static_cast<std::int16_t>(std::lrint(std::clamp(interleaved[i], -1.0f, 1.0f) * 32767.0f));
    bytes[2 * i] = static_cast<char>(v & 0xFF);
    bytes[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  frames_ += frames;
  if (frames_ - framesAtHeader_ >= static_cast<std::uint64_t>(kOutputRate)) writeHeader();
}

}  // namespace engine
