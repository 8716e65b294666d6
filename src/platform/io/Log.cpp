/*
 * Numbers every line written and stores runs of equal lines as one entry with its first number and
 * count. write() either raises the last entry's count or starts a new one, while sinceLocked()
 * expands entries back into lines from a given number. The helpers ending in Locked expect the
 * caller to hold mutex_, which cannot be locked twice by one thread.
 */
#include "platform/io/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::string repeatedNote(std::uint64_t times) {
  return "... repeated " + std::to_string(times) + (times == 1 ? " more time" : " more times");
}

void echoText(const std::string& text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

// Never destroyed, so a line written while the process ends still has somewhere to go; a run of
// repeats still going on is counted on standard error at exit.
Log& Log::instance() {
  static Log* const log = [] {
    auto* made = new Log;
    std::atexit([] { Log::instance().flush(); });
    return made;
  }();
  return *log;
}

// Returns the note for repeats not yet echoed and marks them as echoed, so no repeat is counted in
// two notes.
std::string Log::unechoedRepeatsLocked() {
  if (entries_.empty()) return {};
  const std::uint64_t repeats = entries_.back().count - 1;
  if (repeats == echoedRepeats_) return {};
  std::string note = repeatedNote(repeats - echoedRepeats_) + '\n';
  echoedRepeats_ = repeats;
  return note;
}

void Log::write(std::string_view line) {
  // Read once, so that a setEcho() from another thread cannot split the decision within one call.
  const bool echo = echo_;
  std::string toEcho;
  {
    const std::lock_guard lock(mutex_);
    if (!entries_.empty() && entries_.back().text == line) {
      ++entries_.back().count;
      // With the first line and 1000 repeats the count is 1001, and 1001 - 1 - 0 reaches
      // kEchoEvery; the next note comes at 2001.
      if (entries_.back().count - 1 - echoedRepeats_ >= kEchoEvery) toEcho = unechoedRepeatsLocked();
    } else {
      // The finished run's note must be taken before the new entry becomes the last one.
      toEcho = unechoedRepeatsLocked();
      if (echo) toEcho.append(line).append("\n");
      entries_.push_back({std::string(line), written_, 1});
      echoedRepeats_ = 0;
      if (entries_.size() > kMaxEntries) entries_.pop_front();
    }
    ++written_;
  }
  if (echo) echoText(toEcho);
}

std::vector<std::string> Log::sinceLocked(std::uint64_t mark) const {
  std::vector<std::string> out;
  if (entries_.empty()) return out;
  const std::uint64_t firstKept = entries_.front().first;
  if (mark < firstKept) {
    out.push_back("... " + std::to_string(firstKept - mark) + " earlier lines dropped");
    mark = firstKept;
  }
  for (const Entry& e : entries_) {
    const std::uint64_t end = e.first + e.count;
    if (end <= mark) continue;
    // For an entry with first 10 and count 150, mark 20 leaves 160 - 20 = 140 fresh lines: 100
    // copies and "... repeated 40 more times".
    const std::uint64_t fresh = end - std::max(e.first, mark);
    const std::uint64_t copies = std::min(fresh, kMaxCopies);
    out.insert(out.end(), static_cast<std::size_t>(copies), e.text);
    if (fresh > copies) out.push_back(repeatedNote(fresh - copies));
  }
  return out;
}

std::vector<std::string> Log::since(std::uint64_t mark) const {
  const std::lock_guard lock(mutex_);
  return sinceLocked(mark);
}

std::vector<std::string> Log::takeNew() {
  const std::lock_guard lock(mutex_);
  auto fresh = sinceLocked(taken_);
  // Done under the same lock as the reading, so a line written by another thread in between is not
  // skipped.
  taken_ = written_;
  return fresh;
}

std::uint64_t Log::written() const {
  const std::lock_guard lock(mutex_);
  return written_;
}

std::size_t Log::entryCount() const {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

void Log::clear() {
  const std::lock_guard lock(mutex_);
  entries_.clear();
  // Numbering starts over, so marks taken before a clear() no longer fit.
  written_ = 0;
  taken_ = 0;
  echoedRepeats_ = 0;
}

void Log::flush() {
  std::string toEcho;
  {
    const std::lock_guard lock(mutex_);
    toEcho = unechoedRepeatsLocked();
  }
  if (echo_) echoText(toEcho);
}

}  // namespace engine
