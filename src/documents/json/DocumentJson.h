#pragma once

// Document objects as one line of JSON, walked by the same tables the reader uses: properties by
// their declared names and order, none as null, records as objects, lists as arrays, texts exactly
// as read, floats as the shortest decimal that reads back to the same value, and the non-finite
// values as the strings "INF", "-INF" and "NaN".

#include "documents/entities/Scene.h"
#include "documents/json/JsonWriter.h"
#include "documents/reading/ClassDescription.h"
#include "documents/reading/Descriptions.h"

#include <string>

namespace Assets::Scripts::Entities::Json {

void writeObject(JsonWriter& json, const Reading::ClassDescription& description, const void* object);

template <Reading::Described T>
std::string toJson(const T& object) {
    JsonWriter json;
    writeObject(json, Reading::Describe<T>::value, &object);
    return json.str();
}

// A screen document as its kind class.
std::string sceneToJson(const Scene& scene);

}  // namespace Assets::Scripts::Entities::Json
