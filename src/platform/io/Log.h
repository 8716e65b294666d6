#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The diagnostic log: plain lines, echoed to standard error and kept in memory so tests and the
// headless driver can read them.
//
// It stays small however long the app runs. A line written again right after itself is folded
// into the entry before it as a count, and only the last kMaxEntries entries are kept. Readers
// get the lines back as written, except that a folded entry gives at most kMaxCopies copies and
// then "... repeated N more times", and lines that were dropped from the front read as one
// "... N earlier lines dropped". Standard error sees a repeated line once, then "... repeated N
// more times" when the run ends (or the log is flushed), and every kEchoEvery repeats meanwhile.
//
// Any thread may write: a short lock guards the entries, and the echo is written outside it.
class Log {
 public:
  static constexpr std::size_t kMaxEntries = 1000;
  static constexpr std::uint64_t kMaxCopies = 100;
  static constexpr std::uint64_t kEchoEvery = 1000;

  static Log& instance();

  void write(std::string_view line);
  // Lines written since the last call (or since clear()).
  std::vector<std::string> takeNew();
  // Every line kept.
  std::vector<std::string> lines() const { return since(0); }
  // How many lines have been written since clear(): a mark to pass to since().
  std::uint64_t written() const;
  std::vector<std::string> since(std::uint64_t mark) const;
  // Entries held: a run of repeats is one.
  std::size_t entryCount() const;
  void clear();
  // Echoes the count of a run of repeats that is still going on.
  void flush();
  void setEcho(bool echo) { echo_ = echo; }

 private:
  struct Entry {
    std::string text;
    std::uint64_t first;  // the number of the entry's first line
    std::uint64_t count;
  };
  std::vector<std::string> sinceLocked(std::uint64_t mark) const;
  std::string unechoedRepeatsLocked();

  mutable std::mutex mutex_;
  std::deque<Entry> entries_;
  std::uint64_t written_ = 0;
  std::uint64_t taken_ = 0;
  std::uint64_t echoedRepeats_ = 0;  // repeats of the last entry already echoed
  std::atomic<bool> echo_ = true;
};

inline void log(std::string_view line) { Log::instance().write(line); }

}  // namespace engine
