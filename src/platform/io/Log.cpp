#include "platform/io/Log.h"

#include <cstdio>

namespace engine {

Log& Log::instance() {
  static Log log;
  return log;
}

void Log::write(std::string_view line) {
  lines_.emplace_back(line);
  if (echo_) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

std::vector<std::string> Log::takeNew() {
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
  taken_ = lines_.size();
  return fresh;
}

void Log::clear() {
  lines_.clear();
  taken_ = 0;
}

}  // namespace engine
