#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "platform/media/AudioDecoder.h"
#include "platform/media/AudioFormat.h"

namespace mediatest {

// The test signal: output frame i carries (i mod 48000) / 48000 on the left and its negative on
// the right, so a sample tells where in the sound it comes from.
inline float rampAt(std::int64_t frame) { return static_cast<float>(frame % engine::kOutputRate) / engine::kOutputRate; }

// Sounds by file name, without files: "ramp-S" is S seconds of the ramp, "damaged-S" the same
// with a problem reported on the first read, "held-S" decodes nothing until release(), and
// anything else cannot be opened.
class FakeDecoding : public engine::AudioDecoding {
 public:
  FakeDecoding();
  ~FakeDecoding() override { release(); }
  engine::SoundInfo probe(const std::filesystem::path& file) const override;
  std::unique_ptr<engine::AudioDecoder> open(const std::filesystem::path& file, std::string& error) const override;
  void release();

 private:
  std::shared_ptr<std::atomic<bool>> released_;
};

// Installs a decoding for the lifetime of the object, and puts the earlier one back.
class InstalledDecoding {
 public:
  explicit InstalledDecoding(const engine::AudioDecoding& d) : previous_(engine::AudioDecoding::installed()) {
    engine::AudioDecoding::install(&d);
  }
  ~InstalledDecoding() { engine::AudioDecoding::install(previous_); }
  InstalledDecoding(const InstalledDecoding&) = delete;
  InstalledDecoding& operator=(const InstalledDecoding&) = delete;

 private:
  const engine::AudioDecoding* previous_;
};

}  // namespace mediatest
