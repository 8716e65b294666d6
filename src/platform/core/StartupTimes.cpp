/*
 * Adds up where start-up time goes and prints it as a table. Span objects measure scopes on their
 * own thread and hand the result to the one process-wide record, whose totals a mutex guards.
 * frameShown() marks the first and the complete frame; the latter closes the record until begin()
 * reopens it, and sends the report to the listener.
 */
#include "platform/core/StartupTimes.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// In the order of StartupPhase, since reportLocked() looks names up by phase index.
constexpr std::array<const char*, kStartupPhaseCount> kPhaseNames{"window",      "GL context", "fonts",
                                                                  "stage files", "documents",  "pictures"};

double millis(StartupTimes::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string row(const char* name, const std::string& spent, const std::string& at, const std::string& more = {}) {
  char line[160];
  std::snprintf(line, sizeof line, "  %-22s %9s %9s%s\n", name, spent.c_str(), at.c_str(), more.c_str());
  return line;
}

std::string number(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", ms);
  return text;
}

}  // namespace

StartupTimes& StartupTimes::process() {
  static StartupTimes times;
  return times;
}

void StartupTimes::begin() {
  const std::lock_guard lock(mutex_);
  begin_ = Clock::now();
  wallBegin_ = std::chrono::system_clock::now();
  phases_ = {};
  firstFrame_.reset();
  completeFrame_.reset();
}

void StartupTimes::add(StartupPhase phase, Clock::duration spent, Clock::time_point ended) {
  const std::lock_guard lock(mutex_);
  if (completeFrame_) return;
  Phase& p = phases_[static_cast<std::size_t>(phase)];
  p.spent += spent;
  // Threads may report out of order, so the latest end is kept, not the last to arrive.
  p.ended = p.ended ? std::max(*p.ended, ended) : ended;
  ++p.count;
}

namespace {
// One chain per thread, so a span never pauses one on another thread.
thread_local StartupTimes::Span* innermostSpan = nullptr;
}  // namespace

StartupTimes::Span::Span(StartupPhase phase) : phase_(phase), outer_(innermostSpan), from_(Clock::now()) {
  // The outer span banks its time so far and runs again from the inner one's end. With an outer
  // span from 0 to 40 ms and an inner one from 10 to 25, the inner counts 15 and the outer 10 + 15
  // = 25.
  if (outer_ != nullptr) outer_->spent_ += from_ - outer_->from_;
  innermostSpan = this;
}

StartupTimes::Span::~Span() {
  const Clock::time_point now = Clock::now();
  process().add(phase_, spent_ + (now - from_), now);
  innermostSpan = outer_;
  if (outer_ != nullptr) outer_->from_ = now;
}

void StartupTimes::frameShown(bool stageBuilt, bool picturesWaiting) {
  std::function<void(const std::string&)> listener;
  std::string text;
  {
    const std::lock_guard lock(mutex_);
    if (completeFrame_ || !stageBuilt) return;
    const Clock::time_point now = Clock::now();
    // When no picture waits on this first frame, both marks get the same instant.
    if (!firstFrame_) firstFrame_ = now;
    if (picturesWaiting) return;
    completeFrame_ = now;
    listener = std::move(listener_);
    if (listener) text = reportLocked();
  }
  // Called after the lock is released, because a listener that calls report() or complete() would
  // otherwise lock the same non-recursive mutex twice.
  if (listener) listener(text);
}

bool StartupTimes::complete() const {
  const std::lock_guard lock(mutex_);
  return completeFrame_.has_value();
}

void StartupTimes::whenComplete(std::function<void(const std::string&)> listener) {
  const std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

std::string StartupTimes::report() const {
  const std::lock_guard lock(mutex_);
  return reportLocked();
}

// The caller must hold mutex_; locking here would deadlock report() and frameShown().
std::string StartupTimes::reportLocked() const {
  const auto at = [&](const std::optional<Clock::time_point>& t) { return t ? number(millis(*t - begin_)) : "-"; };
  std::string out = "Start-up, milliseconds from the start of main:\n" + row("", "spent", "ended");
  for (std::size_t i = 0; i < kStartupPhaseCount; ++i) {
    const Phase& p = phases_[i];
    const std::string more = static_cast<StartupPhase>(i) == StartupPhase::Pictures && p.count > 0
                                 ? "  (" + std::to_string(p.count) + " decoded, time summed over the workers)"
                                 : std::string();
    out += row(kPhaseNames[i], number(millis(p.spent)), at(p.ended), more);
  }
  out += row("first frame", "", at(firstFrame_));
  out += row("first complete frame", "", at(completeFrame_));
  const auto wall = std::chrono::duration<double>(wallBegin_.time_since_epoch()).count();
  char line[96];
  std::snprintf(line, sizeof line, "  main started at %.6f s of the wall clock\n", wall);
  return out + line;
}

}  // namespace engine
