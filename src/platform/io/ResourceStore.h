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

// What stands at a resource path: the file found, or the file refused and why (a phrase to
// follow its name: "is a FIFO, not a regular file"). Neither for a missing resource.
struct ResourceLookup {
  std::optional<std::filesystem::path> file;
  std::optional<std::filesystem::path> refused;
  std::string why;
};

// A resource's bytes, or why there are none; file is the one found or refused.
struct ResourceBytes {
  std::optional<std::filesystem::path> file;
  std::optional<std::string> bytes;
  std::string why;  // empty for bytes read and for a missing resource
  // "FILE is a FIFO, not a regular file"; empty when there is no problem to tell.
  std::string problem() const { return why.empty() ? std::string() : file->string() + " " + why; }
};

// Read-only resources by path without extension, found by kind in layered folder roots: the
// first root added wins (the author's content folder goes before the app's own resources).
// A file of another kind at the path counts as missing. What stands first at a path decides:
// a FIFO, device or folder there, a link out of its root or a link to nothing is refused, not
// passed over for a file of a lower root. Only regular files are opened, never waiting, and none
// larger than its kind may be. Safe from any thread while the roots do not change.
class ResourceStore {
 public:
  void addRoot(std::filesystem::path root);
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // A path that would leave its root (empty, absolute, "..", NUL, backslash, drive letter) is
  // refused: it is never opened.
  static bool isSafePath(std::string_view path);
  static const std::vector<std::string_view>& extensions(ResourceKind kind);

  // The most bytes a file of the kind may have: a bound on memory, far above any real resource.
  static std::size_t largestFile(ResourceKind kind);

  ResourceLookup find(std::string_view path, ResourceKind kind) const;
  ResourceBytes load(std::string_view path, ResourceKind kind) const;

  std::optional<std::filesystem::path> locate(std::string_view path, ResourceKind kind) const {
    return find(path, kind).file;
  }
  bool exists(std::string_view path, ResourceKind kind) const { return locate(path, kind).has_value(); }
  // The bytes of the resource, or none when it is missing, refused or unreadable.
  std::optional<std::string> read(std::string_view path, ResourceKind kind) const { return load(path, kind).bytes; }
  std::optional<std::string> readText(std::string_view path) const { return read(path, ResourceKind::Text); }

  // A file by its whole name, extension included, with the same refusals and a model's size
  // limit: the parts a resource names itself, such as a model's buffers and pictures.
  ResourceLookup findFile(std::string_view fileName) const;
  ResourceBytes loadFile(std::string_view fileName) const;
  std::optional<std::filesystem::path> locateFile(std::string_view fileName) const { return findFile(fileName).file; }
  std::optional<std::string> readFile(std::string_view fileName) const { return loadFile(fileName).bytes; }

 private:
  ResourceLookup findFirst(std::string_view path, const std::vector<std::string_view>& extensions) const;

  std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
