#include "platform/backend/BackendTable.h"

#include <array>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/window/WindowBackend.h"

namespace engine::backend {
namespace {

constexpr std::array kKinds{
    // A desktop window on the wall clock, with the system's browser.
    BackendKind{"window",
                [](const ResourceStore& store, const BackendOptions&) -> std::unique_ptr<Backend> {
                  return WindowBackend::open(store);
                }},
    // Offscreen frames on the virtual clock, with screenshots.
    BackendKind{"headless",
                [](const ResourceStore& store, const BackendOptions& options) -> std::unique_ptr<Backend> {
                  return HeadlessBackend::create(store, options.frameSize);
                }},
};

}  // namespace

std::span<const BackendKind> backendKinds() { return kKinds; }

std::unique_ptr<Backend> openBackend(std::string_view name, const ResourceStore& store, const BackendOptions& options) {
  for (const BackendKind& kind : kKinds)
    if (kind.name == name) return kind.open(store, options);
  throw BackendError("no backend named '" + std::string(name) + "'");
}

}  // namespace engine::backend
