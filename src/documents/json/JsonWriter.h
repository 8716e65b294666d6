#pragma once

// Document objects as one line of JSON, walked by the same tables the reader uses: properties by
// their declared names and order, none as null, records as objects, lists as arrays, texts exactly
// as read, floats as the shortest decimal that reads back to the same value, and the non-finite
// values as the strings "INF", "-INF" and "NaN".

#include "documents/entities/Scene.h"
#include "documents/reading/ClassDescription.h"
#include "documents/reading/Descriptions.h"

#include <string>
#include <string_view>

namespace Assets::Scripts::Entities::Json {

void appendObject(std::string& out, const Reading::ClassDescription& description, const void* object);
void appendString(std::string& out, std::string_view text);

template <Reading::Described T>
std::string toJson(const T& object) {
    std::string out;
    appendObject(out, Reading::Describe<T>::value, &object);
    return out;
}

// A screen document as its kind class.
std::string sceneToJson(const Scene& scene);

}  // namespace Assets::Scripts::Entities::Json
