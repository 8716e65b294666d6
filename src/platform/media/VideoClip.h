#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ResourceStore;

// A clip of the resource store. Whether it plays is found out when a player prepares it.
struct VideoClip {
  std::string path;            // resource path
  std::filesystem::path file;  // where the store found it
};

// The clip at a path, or none when the store has no clip there.
std::shared_ptr<const VideoClip> loadVideoClip(const ResourceStore& store, std::string_view path);

}  // namespace engine
