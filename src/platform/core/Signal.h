#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Containment.h"

namespace engine {

// An event of a control. Listeners given by the stage file and listeners given in code are kept
// apart: removing every listener removes the code-given ones only. Each listener is a callback
// edge of its own, so one failing listener does not keep the next from running; its failure is
// logged as "Type.event on 'object' listener".
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // owner: the component the event belongs to; event: its name, a literal such as "onClick".
  Signal(const Component* owner, const char* event) : owner_(owner), event_(event) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void addListener(Listener l) { code_.push_back(std::move(l)); }
  void addFileListener(Listener l) { file_.push_back(std::move(l)); }
  void removeAllListeners() { code_.clear(); }
  std::size_t listenerCount() const { return file_.size() + code_.size(); }

  void emit(Args... args) const {
    // Copies, so a listener may add or remove listeners while the event runs.
    const auto file = file_;
    const auto code = code_;
    const auto place = [this] { return owner_->describe(event_) + " listener"; };
    for (const auto& l : file) containAt([&] { l(args...); }, place);
    for (const auto& l : code) containAt([&] { l(args...); }, place);
  }

 private:
  const Component* owner_;
  const char* event_;
  std::vector<Listener> file_;
  std::vector<Listener> code_;
};

}  // namespace engine
