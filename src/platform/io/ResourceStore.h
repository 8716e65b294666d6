#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ResourceKind { Text, Template, Stage, Picture, Sound, Clip, Model };

std::string_view kindName(ResourceKind kind);
// The last part of a resource path: what the resource is called ("ui/Audio" is "Audio").
std::string_view resourceName(std::string_view path);

// Read-only resources by path without extension, found by kind in layered folder roots: the
// first root added wins (the author's content folder goes before the app's own resources).
// A file of another kind at the path counts as missing.
class ResourceStore {
 public:
  void addRoot(std::filesystem::path root);
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // A path that would leave its root (empty, absolute, "..", NUL, backslash, drive letter) is
  // refused: it is never opened.
  static bool isSafePath(std::string_view path);
  static const std::vector<std::string_view>& extensions(ResourceKind kind);

  std::optional<std::filesystem::path> locate(std::string_view path, ResourceKind kind) const;
  bool exists(std::string_view path, ResourceKind kind) const { return locate(path, kind).has_value(); }
  // The bytes of the resource, or none when it is missing or unreadable.
  std::optional<std::string> read(std::string_view path, ResourceKind kind) const;
  std::optional<std::string> readText(std::string_view path) const { return read(path, ResourceKind::Text); }

  // A file by its whole name, extension included, with the same refusals: the parts a resource
  // names itself, such as a model's buffers and pictures.
  std::optional<std::filesystem::path> locateFile(std::string_view fileName) const;
  std::optional<std::string> readFile(std::string_view fileName) const;

 private:
  std::optional<std::filesystem::path> locateFirst(std::string_view path, const std::vector<std::string_view>& extensions) const;

  std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
