#pragma once
#include <string>

namespace engine {

class Mixer;

// A sound device. Once open it pulls mixed sound from the mixer on its own thread; the samples it
// consumes are the clock of every playing voice ("what has been heard").
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // False, with the reason, when there is no device to play on.
  virtual bool open(Mixer& mixer, std::string& error) = 0;
  // When it returns no mix is running, and none will until the next open.
  virtual void close() = 0;
};

}  // namespace engine
