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
  bool missing() const { return !bytes && why.empty(); }
  // "FILE is a FIFO, not a regular file"; empty when there is no problem to tell.
  std::string problem() const { return why.empty() ? std::string() : file->string() + " " + why; }
};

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
  // What was noted, and the record cleared.
  std::set<ResourceId> take();

 private:
  mutable std::mutex mutex_;
  std::set<ResourceId> ids_;
};

// Read-only resources by path without extension, found by kind in layered folder roots: the
// first root added wins (the author's content folder goes before the app's own resources).
// A file of another kind at the path counts as missing. What stands first at a path decides:
// a FIFO, device or folder there, a link out of its root or a link to nothing is refused, not
// passed over for a file of a lower root. Only regular files are opened, never waiting, and none
// larger than its kind may be. Safe from any thread while the roots do not change.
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
  ResourceLookup findFirst(std::string_view path, const std::vector<std::string_view>& extensions) const;

  std::vector<std::filesystem::path> roots_;
  std::atomic<ResourceRequests*> requests_{nullptr};  // read by the decoding threads too
  std::map<int, ChangeListener> listeners_;
  int nextTicket_ = 0;
};

}  // namespace engine
