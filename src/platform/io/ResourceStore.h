#pragma once
#include <atomic>
#include <compare>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class ResourceKind { Text, Template, Stage, Picture, Sound, Clip, Model };

std::string_view kindName(ResourceKind kind);
// The last part of a resource path: what the resource is called ("ui/Audio" is "Audio").
std::string_view resourceName(std::string_view path);

// A resource as the store is asked for it: a path of a kind, or a file by its whole name (the
// parts a resource names itself, such as a model's buffers).
struct ResourceId {
  std::string path;
  std::optional<ResourceKind> kind;
  friend auto operator<=>(const ResourceId&, const ResourceId&) = default;
};

// The resources asked for while a record is open: found or not, from any thread. What a screen
// read, so that a change to one of its files is known to concern it.
class ResourceRequests {
 public:
  void note(const ResourceId& id);
  bool contains(const ResourceId& id) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::set<ResourceId> ids_;
};

// Read-only resources by path without extension, found by kind in layered folder roots: the
// first root added wins (the author's content folder goes before the app's own resources).
// A file of another kind at the path counts as missing.
class ResourceStore {
 public:
  ResourceStore() = default;
  // Moved only while it is being set up, before requests are recorded or anyone listens.
  ResourceStore(ResourceStore&& other) noexcept : roots_(std::move(other.roots_)) {}
  ResourceStore& operator=(ResourceStore&&) = delete;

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

  // The resources a file at this place in a root can be: "data/en/main.xml" is the text document
  // "data/en/main", and every file is also itself by its whole name.
  static std::vector<ResourceId> resourcesAt(std::string_view fileInRoot);

  // Every request from now on is noted in requests (none: no more); it must outlive the store's
  // use. Those who keep what they read note what they hand out again without asking.
  void recordRequests(ResourceRequests* requests) { requests_ = requests; }
  void noteUse(std::string_view path, std::optional<ResourceKind> kind) const;

  // Those who keep what they read are told when a resource changed on disc, so it is read again.
  using ChangeListener = std::function<void(const ResourceId&)>;
  class Listening {
   public:
    Listening(ResourceStore& store, int ticket) : store_(&store), ticket_(ticket) {}
    Listening(Listening&& other) noexcept : store_(std::exchange(other.store_, nullptr)), ticket_(other.ticket_) {}
    Listening& operator=(Listening&&) = delete;
    ~Listening() {
      if (store_ != nullptr) store_->listeners_.erase(ticket_);
    }

   private:
    ResourceStore* store_;
    int ticket_;
  };
  // Listens until the returned object goes, which must be before the store.
  [[nodiscard]] Listening listenForChanges(ChangeListener listener);
  void announceChange(const ResourceId& id) const;

 private:
  std::optional<std::filesystem::path> locateFirst(std::string_view path, const std::vector<std::string_view>& extensions) const;

  std::vector<std::filesystem::path> roots_;
  std::atomic<ResourceRequests*> requests_{nullptr};  // read by the decoding threads too
  std::map<int, ChangeListener> listeners_;
  int nextTicket_ = 0;
};

}  // namespace engine
