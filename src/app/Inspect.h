#pragma once
#include <string>

#include "documents/json/JsonWriter.h"
#include "platform/core/DisplayObject.h"

namespace guide {

using Assets::Scripts::Entities::Json::JsonWriter;

// JSON of one object as the driver shows it; with children when deep.
void writeObject(JsonWriter& json, const engine::DisplayObject& object, bool deep);
// JSON of the navigation state.
std::string navigationStateJson();

}  // namespace guide
