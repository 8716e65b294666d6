/*
 * Keeps one constant table that ties each action string to a scene class, its description and the
 * functions to make and cast it. Lookups go from action to entry or from a live scene to entry,
 * scanning in table order. The pointers they return stay valid for the whole run, and are null
 * when nothing matches.
 */
#include "documents/reading/SceneKinds.h"

#include "documents/reading/Descriptions.h"

#include <array>

namespace Assets::Scripts::Entities::Reading {

namespace {

// The lambdas capture nothing, so they convert to plain function pointers and the entry can be
// constexpr. The casts go to Kind before becoming void*, because the untyped pointer must hold the
// address of the Kind object.
template <class Kind>
constexpr SceneKind kind(std::string_view action) {
    return SceneKind{
        action,
        &Describe<Kind>::value,
        []() -> std::unique_ptr<Scene> { return std::make_unique<Kind>(); },
        [](Scene& scene) -> void* { return dynamic_cast<Kind*>(&scene); },
        [](const Scene& scene) -> const void* { return dynamic_cast<const Kind*>(&scene); },
    };
}

// Keep the count equal to the entries: a larger one would add entries with null functions, which
// sceneKindOf would call.
constexpr std::array<SceneKind, 7> kinds{
    kind<Scenes::MainScene>("main"),
    kind<Scenes::ListScene>("list"),
    kind<Scenes::InfoScene>("info"),
    kind<Scenes::InfoFinalScene>("infoFinal"),
    kind<Scenes::InfoAltScene>("infoAlt"),
    kind<Scenes::GalleryScene>("gallery"),
    kind<Scenes::ModelScene>("model"),
};

}  // namespace

std::span<const SceneKind> sceneKinds() {
    return kinds;
}

const SceneKind* findSceneKind(std::string_view action) {
    for (const SceneKind& candidate : kinds) {
        if (candidate.action == action) return &candidate;
    }
    return nullptr;
}

// The cast also succeeds for classes derived from an entry's class, so the first matching entry
// wins.
const SceneKind* sceneKindOf(const Scene& scene) {
    for (const SceneKind& candidate : kinds) {
        if (candidate.asConstKind(scene) != nullptr) return &candidate;
    }
    return nullptr;
}

}  // namespace Assets::Scripts::Entities::Reading
