/*
 * Gives the glTF library its file and picture access through callbacks that receive the GltfFiles
 * object as user data. A path the library has joined first goes through resolveJoined, which turns
 * it into a path within the content folder, and only then reaches the resource store. A path
 * refused there leaves its reason in refusal_. Picture bytes are copied as they come into a map by
 * image index. attachTo must run before the loader reads a model.
 */
#include "platform/scene3d/GltfFiles.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/io/ResourceStore.h"
#include "platform/scene3d/TinyGltf.h"

namespace engine::scene3d {
namespace {

// tinygltf joins the model's folder and the URI, and tries "./" + URI second; only the first
// counts. Dots are resolved within the content folder: one that would climb out of it refuses.
std::optional<std::string> resolveJoined(const std::string& joined, std::string& refusal) {
  // Returns without touching refusal, so the reason noted for the first try survives the library's
  // second one.
  if (joined.rfind("./", 0) == 0) return std::nullopt;
  if (joined.find("://") != std::string::npos) {
    refusal = "'" + joined + "' is not a file of the guide";
    return std::nullopt;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  // start may equal the size, so a path ending in a slash still yields its empty last part.
  while (start <= joined.size()) {
    const std::size_t end = std::min(joined.find('/', start), joined.size());
    const std::string part = joined.substr(start, end - start);
    start = end + 1;
    if (part == ".") continue;
    // "models/../a.png" drops "models" and gives "a.png"; "models/../../a.png" meets its second
    // ".." with no part left and is refused.
    if (part == "..") {
      if (parts.empty()) {
        refusal = "'" + joined + "' leads out of the content folder and is not read";
        return std::nullopt;
      }
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string path;
  for (const auto& p : parts) path += (path.empty() ? "" : "/") + p;
  if (!ResourceStore::isSafePath(path)) {
    refusal = "'" + joined + "' is not a path the guide reads";
    return std::nullopt;
  }
  return path;
}

std::string expandFilePath(const std::string& path, void*) { return path; }

bool writeWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  if (err != nullptr) *err = "models are never written";
  return false;
}

// Pictures stay encoded; the drawing decodes them through the picture loader.
bool keepPicture(tinygltf::Image*, const int index, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void* user) {
  auto& pictures = static_cast<GltfFiles*>(user)->pictures();
  // An image without bytes gets no entry in the map, yet loading goes on because the callback
  // still reports success.
  if (bytes != nullptr && size > 0) pictures[index].assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  return true;
}

}  // namespace

void GltfFiles::attachTo(tinygltf::TinyGLTF& loader) {
  // The library's file callbacks, given this object as their user data.
  struct Through {
    static bool exists(const std::string& path, void* user) {
      auto& self = *static_cast<GltfFiles*>(user);
      const auto resolved = resolveJoined(path, self.refusal_);
      return resolved && self.store_.locateFile(*resolved).has_value();
    }
    static bool read(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
      auto& self = *static_cast<GltfFiles*>(user);
      const auto resolved = resolveJoined(path, self.refusal_);
      const auto bytes = resolved ? self.store_.readFile(*resolved) : std::nullopt;
      if (!bytes) {
        if (err != nullptr) *err = "cannot be read";
        return false;
      }
      out->assign(bytes->begin(), bytes->end());
      return true;
    }
  };
  loader.SetFsCallbacks({&Through::exists, &expandFilePath, &Through::read, &writeWholeFile, this});
  loader.SetImageLoader(&keepPicture, this);
}

}  // namespace engine::scene3d
