#pragma once
#include <stdexcept>

namespace engine::backend {

// A failure the drawing backend cannot go on from: no GL context, no font.
struct BackendError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine::backend
