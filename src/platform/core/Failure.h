#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The one failure type of the engine. System code throws it for a missing object, child,
// component, document or resource; the engine catches it at the edge of every callback.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
