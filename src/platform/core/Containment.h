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

}  // namespace engine
