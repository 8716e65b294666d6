#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// The parts of a start that take time of their own, in the order they come.
enum class StartupPhase { Window, GlContext, Fonts, StageFiles, Documents, Pictures };
inline constexpr std::size_t kStartupPhaseCount = 6;

// Where the time from the start of main to the first complete frame goes: each phase's time
// spent (on any thread) and when it last ended, then when the first frame of the first stage
// was on screen and when the first one with every picture in was. One per process; what comes
// after the first complete frame is no longer counted. Any thread may add to it.
class StartupTimes {
 public:
  using Clock = std::chrono::steady_clock;

  static StartupTimes& process();

  // Starts the count again from now (main calls this first).
  void begin();
  // Time spent in a phase, ending at the given instant.
  void add(StartupPhase phase, Clock::duration spent, Clock::time_point ended);

  // Times the scope it lives in as a part of a phase. A span opened inside another on the same
  // thread pauses the outer one, so a template read while a stage file is read, or fonts opened
  // while the renderer is made, are counted once.
  class Span {
   public:
    explicit Span(StartupPhase phase);
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;
    ~Span();

   private:
    StartupPhase phase_;
    Span* outer_;
    Clock::time_point from_;
    Clock::duration spent_{};
  };

  // A frame is on screen: the first with a stage built is the first frame, the first of those
  // with no picture waiting the complete one. The report goes to the listener then, once.
  void frameShown(bool stageBuilt, bool picturesWaiting);
  bool complete() const;
  void whenComplete(std::function<void(const std::string& report)> listener);

  // A table of the phases (time spent, when it last ended) and the frames, in milliseconds since
  // begin(), and the wall clock at begin() for tools that time the process from its launch.
  std::string report() const;

 private:
  struct Phase {
    Clock::duration spent{};
    std::optional<Clock::time_point> ended;
    int count = 0;
  };
  std::string reportLocked() const;

  mutable std::mutex mutex_;
  Clock::time_point begin_ = Clock::now();
  std::chrono::system_clock::time_point wallBegin_ = std::chrono::system_clock::now();
  std::array<Phase, kStartupPhaseCount> phases_{};
  std::optional<Clock::time_point> firstFrame_, completeFrame_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace engine
