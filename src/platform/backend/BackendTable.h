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

// A kind of backend the app can be started on: first the parts that need no GL context, then
// the backend on them.
struct BackendKind {
  std::string_view name;
  EarlyParts (*prepare)(const ResourceStore& store, const BackendOptions& options);
  std::unique_ptr<Backend> (*open)(EarlyParts early, const BackendOptions& options);
};

// Every kind this build has: "window" and "headless".
std::span<const BackendKind> backendKinds();

// Opens the backend of that name. Throws BackendError when there is none of that name or it
// cannot start here (no display, no GL context). The store must outlive the backend.
std::unique_ptr<Backend> openBackend(std::string_view name, const ResourceStore& store,
                                     const BackendOptions& options = {});
// The same in two steps, for work on the early parts before the GL context is made (the first
// screen built and its pictures decoding while the window opens).
EarlyParts prepareBackend(std::string_view name, const ResourceStore& store, const BackendOptions& options = {});
std::unique_ptr<Backend> openBackend(std::string_view name, EarlyParts early, const BackendOptions& options = {});

}  // namespace engine::backend
