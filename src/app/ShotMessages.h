#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ShotPainter.h"

namespace guide {

// What the `guide shots` processes tell each other, as fields of a LineChannel message.
//   to a drawing process:  draw LANGUAGE ACTION DATA
//   from it:               ready LOG...  |  unable WHY  |  shot KEY... SHOT...
std::vector<std::string> drawMessage(const ShotKey& key);
std::optional<ShotKey> readDrawMessage(const std::vector<std::string>& fields);
std::vector<std::string> shotMessage(const ShotKey& key, const Shot& shot);
// None when the fields are not a whole shot message.
std::optional<std::pair<ShotKey, Shot>> readShotMessage(const std::vector<std::string>& fields);

}  // namespace guide
