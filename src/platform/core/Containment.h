#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "platform/io/Log.h"

namespace engine {

// Writes a failure caught at a callback's edge to the diagnostic log.
void logFailure(std::string_view where, std::string_view what);

// Runs one callback; whatever it throws ends that callback only. The log line says where.
template <class F>
bool contain(std::string_view where, F&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& e) {
    logFailure(where, e.what());
  } catch (...) {
    logFailure(where, "unknown failure");
  }
  return false;
}

// The same for a component's callback; the place is only spelled out when something fails.
template <class C, class F>
bool contain(const C* component, std::string_view step, F&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& e) {
    logFailure(component->describe() + " " + std::string(step), e.what());
  } catch (...) {
    logFailure(component->describe() + " " + std::string(step), "unknown failure");
  }
  return false;
}

}  // namespace engine
