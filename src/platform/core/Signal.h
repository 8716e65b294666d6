#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Containment.h"

namespace engine {

// An event of a control. Listeners given by the stage file and listeners given in code are kept
// apart: removing every listener removes the code-given ones only. Each listener is a callback
// edge of its own, so one failing listener does not keep the next from running.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  explicit Signal(std::string name = "listener") : name_(std::move(name)) {}

  void addListener(Listener l) { code_.push_back(std::move(l)); }
  void addFileListener(Listener l) { file_.push_back(std::move(l)); }
  void removeAllListeners() { code_.clear(); }
  std::size_t listenerCount() const { return file_.size() + code_.size(); }

  void emit(Args... args) const {
    // Copies, so a listener may add or remove listeners while the event runs.
    const auto file = file_;
    const auto code = code_;
    for (const auto& l : file) contain(name_, [&] { l(args...); });
    for (const auto& l : code) contain(name_, [&] { l(args...); });
  }

 private:
  std::string name_;
  std::vector<Listener> file_;
  std::vector<Listener> code_;
};

}  // namespace engine
