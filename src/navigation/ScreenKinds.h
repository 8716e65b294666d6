#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "documents/entities/Scene.h"
#include "platform/core/DisplayObject.h"

namespace navigation {

// How the screen of one kind is built from its document. The screen layer registers one for each
// of the seven kinds; the loader calls it with the document read as that kind's class and the
// loader's parent object. Documents stay plain data below the engine, so the layouts live here
// rather than as virtual operations of the document classes.
using ScreenLayout = std::function<void(Assets::Scripts::Entities::Scene& scene, engine::DisplayObject& parent)>;

void registerScreenLayout(std::string action, ScreenLayout layout);
// None when no layout is registered for the action.
const ScreenLayout* screenLayout(std::string_view action);

}  // namespace navigation
