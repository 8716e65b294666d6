/*
 * Turns a resource path into a file under one of several roots and, on request, into its bytes. A
 * lookup first notes the request, then findFirst tries the roots in order and, within a root, the
 * extensions in order; the first entry that exists settles the answer as a file or a refusal.
 * Loading hands that answer to readRegularFile with a size limit. Separately, listeners kept by
 * ticket are told of changes. roots_ and listeners_ have no lock, so they must not change while
 * another thread uses them; the request record has its own mutex.
 */
#include "platform/io/ResourceStore.h"

#include <algorithm>

#include "platform/io/RegularFile.h"

namespace engine {

namespace fs = std::filesystem;

std::string_view kindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return "text document";
    case ResourceKind::Template: return "template";
    case ResourceKind::Stage: return "stage";
    case ResourceKind::Picture: return "picture";
    case ResourceKind::Sound: return "sound";
    case ResourceKind::Clip: return "clip";
    case ResourceKind::Model: return "model";
  }
  return "resource";
}

std::string_view resourceName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The order within a list is the search order: with both "a.png" and "a.jpg" in one root, the
// ".png" is found. The lists are static, so the returned reference stays valid.
const std::vector<std::string_view>& ResourceStore::extensions(ResourceKind kind) {
  static const std::vector<std::string_view> text{".xml", ".txt"};
  static const std::vector<std::string_view> templ{".template"};
  static const std::vector<std::string_view> stage{".stage"};
  static const std::vector<std::string_view> picture{".png", ".jpg", ".jpeg", ".webp"};
  static const std::vector<std::string_view> sound{".ogg", ".opus", ".wav", ".mp3", ".flac", ".m4a"};
  static const std::vector<std::string_view> clip{".mp4", ".webm", ".mkv", ".mov", ".ogv"};
  static const std::vector<std::string_view> model{".gltf", ".glb"};
  switch (kind) {
    case ResourceKind::Text: return text;
    case ResourceKind::Template: return templ;
    case ResourceKind::Stage: return stage;
    case ResourceKind::Picture: return picture;
    case ResourceKind::Sound: return sound;
    case ResourceKind::Clip: return clip;
    case ResourceKind::Model: return model;
  }
  return text;
}

void ResourceStore::addRoot(fs::path root) { roots_.push_back(std::move(root)); }

bool ResourceStore::isSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
  if (path.size() >= 2 && path[1] == ':') return false;
  std::size_t start = 0;
  // The bound is <= so that a trailing slash is seen as an empty last part. "a/" has size 2: the
  // part "a" ends at 1, start becomes 2, and the empty part there is refused. For "a/b" start ends
  // at 4 and the loop stops.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::size_t ResourceStore::largestFile(ResourceKind kind) {
  constexpr std::size_t MB = 1'000'000;
  switch (kind) {
    case ResourceKind::Text: return 64 * MB;
    case ResourceKind::Template:
    case ResourceKind::Stage: return 4 * MB;
    case ResourceKind::Picture: return 128 * MB;
    case ResourceKind::Sound:
    case ResourceKind::Model: return 512 * MB;
    case ResourceKind::Clip: return 4000 * MB;  // played from the file, never read whole
  }
  return 0;
}

ResourceLookup ResourceStore::findFirst(std::string_view path, const std::vector<std::string_view>& extensions) const {
  if (!isSafePath(path)) return {};
  for (const auto& root : roots_) {
    std::error_code ec;
    // The root is resolved too, since the resolved candidate is compared with it below; a root
    // reached through a link would otherwise seem to be left by each of its files.
    const fs::path canonicalRoot = fs::weakly_canonical(root, ec);
    if (ec) continue;
    for (std::string_view ext : extensions) {
      const fs::path candidate = root / (std::string(path) + std::string(ext));
      // This looks at the entry itself without following a link, so a link to nothing counts as
      // present and is refused below instead of being skipped.
      const fs::file_status itself = fs::symlink_status(candidate, ec);
      if (ec || !fs::exists(itself)) continue;
      const auto refuse = [&](std::string why) { return ResourceLookup{std::nullopt, candidate, std::move(why)}; };
      const fs::file_status target = fs::status(candidate, ec);
      if (ec || !fs::exists(target)) return refuse("is a link that leads nowhere");
      if (auto special = specialFileKind(target.type())) return refuse("is " + *special + ", not a regular file");
      const fs::path real = fs::canonical(candidate, ec);
      if (ec) return refuse("cannot be resolved: " + ec.message());
      // With the root "/r", "/r/a/b.png" becomes "a/b.png" and is accepted, while "/other/b.png"
      // becomes "../other/b.png" and is refused. A link that stays inside the root passes.
      const auto rel = real.lexically_relative(canonicalRoot);
      if (rel.empty() || *rel.begin() == "..") return refuse("is a link that leads out of " + root.string());
      return ResourceLookup{candidate, std::nullopt, {}};
    }
  }
  return {};
}

namespace {

ResourceBytes loadFound(ResourceLookup found, std::size_t largest) {
  // A refused path moves into file, because problem() dereferences file whenever why is set. For a
  // missing resource both stay empty.
  if (!found.file) return ResourceBytes{std::move(found.refused), std::nullopt, std::move(found.why)};
  FileBytes read = readRegularFile(*found.file, largest);
  return ResourceBytes{std::move(found.file), std::move(read.bytes), std::move(read.why)};
}

}  // namespace

ResourceLookup ResourceStore::find(std::string_view path, ResourceKind kind) const {
  noteUse(path, kind);
  return findFirst(path, extensions(kind));
}

ResourceLookup ResourceStore::findFile(std::string_view fileName) const {
  // The empty extension makes findFirst try the name just as it was given.
  static const std::vector<std::string_view> asNamed{""};
  noteUse(fileName, std::nullopt);
  return findFirst(fileName, asNamed);
}

ResourceBytes ResourceStore::load(std::string_view path, ResourceKind kind) const {
  return loadFound(find(path, kind), largestFile(kind));
}

ResourceBytes ResourceStore::loadFile(std::string_view fileName) const {
  return loadFound(findFile(fileName), largestFile(ResourceKind::Model));
}

std::vector<ResourceId> ResourceStore::resourcesAt(std::string_view fileInRoot) {
  std::vector<ResourceId> out;
  const std::size_t dot = fileInRoot.rfind('.');
  const std::size_t slash = fileInRoot.rfind('/');
  // The dot must come after the last slash and not begin the name: "a.d/b" and "a/.png" have no
  // extension here, while "a/b.c.png" splits into "a/b.c" and ".png".
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1)) {
    const std::string_view path = fileInRoot.substr(0, dot), extension = fileInRoot.substr(dot);
    for (ResourceKind kind : {ResourceKind::Text, ResourceKind::Template, ResourceKind::Stage, ResourceKind::Picture,
                              ResourceKind::Sound, ResourceKind::Clip, ResourceKind::Model}) {
      const auto& known = extensions(kind);
      if (std::find(known.begin(), known.end(), extension) == known.end()) continue;
      if (kind == ResourceKind::Stage && !path.starts_with("stages/")) continue;
      out.push_back({std::string(path), kind});
    }
  }
  out.push_back({std::string(fileInRoot), std::nullopt});
  return out;
}

void ResourceStore::noteUse(std::string_view path, std::optional<ResourceKind> kind) const {
  // The pointer is loaded once, so the test and the call see the same record even if
  // recordRequests changes it in between.
  if (ResourceRequests* requests = requests_.load()) requests->note({std::string(path), kind});
}

ResourceStore::Listening ResourceStore::listenForChanges(ChangeListener listener) {
  listeners_.emplace(nextTicket_, std::move(listener));
  return Listening(*this, nextTicket_++);
}

void ResourceStore::announceChange(const ResourceId& id) const {
  // Listeners run on the calling thread in the order of their tickets. None may end its own
  // Listening during the call, since that would erase the map entry this loop stands on.
  for (const auto& [ticket, listener] : listeners_) listener(id);
}

void ResourceRequests::note(const ResourceId& id) {
  const std::lock_guard lock(mutex_);
  ids_.insert(id);
}

bool ResourceRequests::contains(const ResourceId& id) const {
  const std::lock_guard lock(mutex_);
  return ids_.count(id) > 0;
}

void ResourceRequests::clear() {
  const std::lock_guard lock(mutex_);
  ids_.clear();
}

std::set<ResourceId> ResourceRequests::take() {
  const std::lock_guard lock(mutex_);
  // Taking and emptying happen under one lock, so a note from another thread lands either in the
  // returned set or in the fresh one.
  return std::exchange(ids_, {});
}

}  // namespace engine
