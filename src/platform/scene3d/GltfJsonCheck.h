#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine::scene3d {

// The glTF library takes a property of the wrong JSON type as absent, so a node whose "mesh" is
// a string would quietly show nothing. This checks the types of every property the viewer
// reads. Returns why the text is not a glTF document of the right shape, or none.
std::optional<std::string> checkGltfJson(std::string_view json);

// The JSON chunk of a binary glTF file; none when the file is not laid out as one.
std::optional<std::string_view> glbJsonChunk(std::string_view bytes);

}  // namespace engine::scene3d
