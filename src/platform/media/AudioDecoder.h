#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A sound file being decoded, always to the output format (see AudioFormat.h). Used by one
// thread at a time.
class AudioDecoder {
 public:
  virtual ~AudioDecoder() = default;
  // Fills out with up to frames interleaved frames; fewer only at the end of the sound, 0 after it.
  virtual std::size_t read(float* out, std::size_t frames) = 0;
  // The next read starts at this output frame: exact to the sample where the format allows, else
  // to the codec's frame. A place past the end reads as the end.
  virtual void seek(std::int64_t frame) = 0;
  // What went wrong since the last call (damaged data skipped, say), for the log; none when all is well.
  virtual std::optional<std::string> takeProblem() = 0;
};

// What the container says about a sound file.
struct SoundInfo {
  bool readable = false;  // a sound the decoder can play
  float length = 0;       // seconds, from the container; 0 when it does not say
  std::string error;      // why it is not readable
};

// The decoding library behind the engine's sound: the backend installs one at start-up.
class AudioDecoding {
 public:
  virtual ~AudioDecoding() = default;
  virtual SoundInfo probe(const std::filesystem::path& file) const = 0;
  // None, with the reason, when the file cannot be decoded.
  virtual std::unique_ptr<AudioDecoder> open(const std::filesystem::path& file, std::string& error) const = 0;
  // The sound of a web address, read through the network (http and https only); the decoder
  // gives up waiting for the network once cancelled says so. None, with the reason, where this
  // decoding reads no addresses.
  virtual std::unique_ptr<AudioDecoder> openAddress(const std::string& address, std::function<bool()> cancelled,
                                                    std::string& error) const {
    (void)address;
    (void)cancelled;
    error = "web addresses are not read here";
    return nullptr;
  }

  // Process-wide, like the component registry: decoding has no state of its own.
  static void install(const AudioDecoding* decoding);
  static const AudioDecoding* installed();
};

}  // namespace engine
