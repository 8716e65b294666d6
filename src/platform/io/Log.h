#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The diagnostic log: plain lines, written to standard error and kept in memory so tests and the
// headless driver can read them. Main thread only.
class Log {
 public:
  static Log& instance();

  void write(std::string_view line);
  // Lines written since the last call.
  std::vector<std::string> takeNew();
  const std::vector<std::string>& all() const { return lines_; }
  void clear();
  void setEcho(bool echo) { echo_ = echo; }

 private:
  std::vector<std::string> lines_;
  std::size_t taken_ = 0;
  bool echo_ = true;
};

inline void log(std::string_view line) { Log::instance().write(line); }

}  // namespace engine
