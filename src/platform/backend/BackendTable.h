#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "platform/backend/Backend.h"

namespace engine::backend {

struct BackendOptions {
  // The frame in pixels, where the backend draws at a size it is given (headless); a window
  // opens at its own size and follows the display.
  PixelSize frameSize{1080, 1920};
};

// A kind of backend the app can be started on.
struct BackendKind {
  std::string_view name;
  std::unique_ptr<Backend> (*open)(const ResourceStore& store, const BackendOptions& options);
};

// Every kind this build has: "window" and "headless".
std::span<const BackendKind> backendKinds();

// Opens the backend of that name. Throws BackendError when there is none of that name or it
// cannot start here (no display, no GL context). The store must outlive the backend.
std::unique_ptr<Backend> openBackend(std::string_view name, const ResourceStore& store,
                                     const BackendOptions& options = {});

}  // namespace engine::backend
