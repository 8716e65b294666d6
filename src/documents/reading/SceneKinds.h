#pragma once

#include "documents/entities/Scene.h"
#include "documents/reading/ClassDescription.h"

#include <memory>
#include <span>
#include <string_view>

namespace Assets::Scripts::Entities::Reading {

// The screen kinds by the action that opens them.
struct SceneKind {
    std::string_view action;
    const ClassDescription* description = nullptr;
    std::unique_ptr<Scene> (*make)() = nullptr;
    // The object as its kind class, for the description's member access; nullptr for another kind.
    void* (*asKind)(Scene& scene) = nullptr;
    const void* (*asConstKind)(const Scene& scene) = nullptr;
};

std::span<const SceneKind> sceneKinds();
const SceneKind* findSceneKind(std::string_view action);
const SceneKind* sceneKindOf(const Scene& scene);

}  // namespace Assets::Scripts::Entities::Reading
