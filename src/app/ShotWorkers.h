#pragma once
#include <sys/types.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/LineChannel.h"
#include "app/ShotPainter.h"

namespace guide {

// Draws shots in child processes, each with its own app and headless drawing, one shot at a time
// each. A child is forked before this process has threads of its own and runs `serve` on its end
// of a socket (ShotMessages): it answers "ready" or "unable", then one "shot" for each "draw",
// until the socket closes. A child that stops while drawing gives that shot as failed, saying how
// it stopped, and another takes its place; the others go on.
class ShotWorkers final : public ShotPainter {
 public:
  using Serve = std::function<int(LineChannel& parent)>;

  // Starts count children and waits until each is ready or unable.
  ShotWorkers(unsigned count, Serve serve);
  ShotWorkers(const ShotWorkers&) = delete;
  ShotWorkers& operator=(const ShotWorkers&) = delete;
  // Closes the sockets and waits for the children.
  ~ShotWorkers() override;

  // Why the first child that could not start could not; then nothing may be submitted.
  const std::optional<std::string>& unable() const { return unable_; }
  // What the first ready child logged while starting (each logs the same).
  const std::vector<std::string>& startLog() const { return startLog_; }

  void submit(const ShotKey& key) override { pending_.push_back(key); }
  std::pair<ShotKey, Shot> next() override;

 private:
  enum class State { Starting, Idle, Busy };
  struct Child {
    pid_t pid = -1;
    LineChannel channel{-1};
    State state = State::Starting;
    std::optional<ShotKey> drawing;
    std::optional<Screen> last;
  };

  void spawn();
  void dispatch();
  // Waits for what the children say next and handles it.
  void listen();
  // False when the message is not one the child may send now.
  bool handle(Child& child, const std::vector<std::string>& message);
  // The child ended or said what it must not: its shot fails, it is waited for and replaced.
  void lost(std::size_t index, const std::string& why);

  Serve serve_;
  std::vector<Child> children_;
  std::deque<ShotKey> pending_;
  std::deque<std::pair<ShotKey, Shot>> done_;
  std::optional<std::string> unable_;
  std::vector<std::string> startLog_;
  std::string lastEnd_;  // how the last child that ended ended, or why none could start
  bool started_ = false;
  unsigned spawnsLeft_ = 0;  // replacements allowed, so a child that always dies cannot loop
};

}  // namespace guide
