/*
 * Looks up a backend by name in a fixed table and runs its two steps, prepare and then open. The
 * one-call openBackend goes through prepareBackend and the other overload, so both routes run the
 * same code. Each step looks the name up afresh, so a caller who splits them must pass the same
 * name twice, or one kind's early parts reach another kind's open.
 */
#include "platform/backend/BackendTable.h"

#include <array>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/window/WindowBackend.h"

namespace engine::backend {
namespace {

// The lambdas capture nothing, which lets them convert to BackendKind's plain function pointers.
// Of the options, only the headless prepare reads any: frameSize.
constexpr std::array kKinds{
    // A desktop window on the wall clock, with the system's browser.
    BackendKind{"window",
                [](const ResourceStore& store, const BackendOptions&) { return WindowBackend::prepare(store); },
                [](EarlyParts early, const BackendOptions&) -> std::unique_ptr<Backend> {
                  return WindowBackend::open(std::move(early));
                }},
    // Offscreen frames on the virtual clock, with screenshots.
    BackendKind{"headless",
                [](const ResourceStore& store, const BackendOptions& options) {
                  return EarlyParts::open(store, HeadlessBackend::defaultOptions(), options.frameSize);
                },
                [](EarlyParts early, const BackendOptions&) -> std::unique_ptr<Backend> {
                  return HeadlessBackend::create(std::move(early));
                }},
};

// The match is exact and case-sensitive: "Window" throws. The reference returned points into
// kKinds, which lives as long as the program.
const BackendKind& kindNamed(std::string_view name) {
  for (const BackendKind& kind : kKinds)
    if (kind.name == name) return kind;
  throw BackendError("no backend named '" + std::string(name) + "'");
}

}  // namespace

std::span<const BackendKind> backendKinds() { return kKinds; }

std::unique_ptr<Backend> openBackend(std::string_view name, const ResourceStore& store, const BackendOptions& options) {
  return openBackend(name, prepareBackend(name, store, options), options);
}

EarlyParts prepareBackend(std::string_view name, const ResourceStore& store, const BackendOptions& options) {
  return kindNamed(name).prepare(store, options);
}

std::unique_ptr<Backend> openBackend(std::string_view name, EarlyParts early, const BackendOptions& options) {
  return kindNamed(name).open(std::move(early), options);
}

}  // namespace engine::backend
