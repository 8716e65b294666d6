#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "platform/io/Log.h"

namespace engine {

// Writes a failure caught at a callback's edge to the diagnostic log.
void logFailure(std::string_view where, std::string_view what);

// Runs one callback; whatever it throws ends that callback only. place() names where it ran and
// is only asked for when something fails, so the hot path builds no text.
template <class F, class Place>
bool containAt(F&& callback, Place&& place) {
  try {
    callback();
    return true;
  } catch (const std::exception& e) {
    logFailure(place(), e.what());
  } catch (...) {
    logFailure(place(), "unknown failure");
  }
  return false;
}

template <class F>
bool contain(std::string_view where, F&& callback) {
  return containAt(std::forward<F>(callback), [where] { return std::string(where); });
}

// The same for a component's callback: "Type on 'object' step".
template <class C, class F>
bool contain(const C* component, std::string_view step, F&& callback) {
  return containAt(std::forward<F>(callback), [component, step] { return component->describe() + " " + std::string(step); });
}

}  // namespace engine
