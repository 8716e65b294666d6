#include "app/check/ResourceCatalog.h"

#include <algorithm>
#include <filesystem>

namespace guide::check {

namespace fs = std::filesystem;

namespace {

// Far more than any guide holds; a bound on the time a folder of unrelated files can cost.
constexpr std::size_t kMostFiles = 200'000;
constexpr int kDeepestFolder = 32;

}  // namespace

std::string foldCase(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

void ResourceCatalog::read() {
  if (read_) return;
  read_ = true;
  for (const fs::path& root : store_.roots()) {
    std::error_code ec;
    // Links to folders are not followed: a link can lead in a circle.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end && files_.size() < kMostFiles; it.increment(ec)) {
      if (it.depth() >= kDeepestFolder) it.disable_recursion_pending();
      if (!it->is_regular_file(ec)) continue;
      std::string file = it->path().lexically_relative(root).generic_string();
      if (file.empty() || !exact_.insert(file).second) continue;
      folded_.emplace(foldCase(file), file);
      files_.push_back(std::move(file));
    }
  }
}

const std::vector<std::string>& ResourceCatalog::paths(engine::ResourceKind kind, std::string_view folder) {
  read();
  const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
  auto [it, added] = paths_.try_emplace({kind, prefix});
  if (!added) return it->second;
  std::vector<std::string>& out = it->second;
  for (const std::string& file : files_) {
    if (!file.starts_with(prefix)) continue;
    for (std::string_view extension : engine::ResourceStore::extensions(kind)) {
      if (!file.ends_with(extension) || file.size() <= prefix.size() + extension.size()) continue;
      std::string path = file.substr(0, file.size() - extension.size());
      // Only what the store would hand out: a link that leads out of its root is not.
      if (store_.exists(path, kind)) out.push_back(path.substr(prefix.size()));
      break;
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::optional<std::string> ResourceCatalog::caseOnlyMatch(std::string_view path, engine::ResourceKind kind) {
  read();
  std::optional<std::string> match;
  for (std::string_view extension : engine::ResourceStore::extensions(kind)) {
    const std::string file = std::string(path) + std::string(extension);
    if (exact_.count(file) > 0) return std::nullopt;
    if (match) continue;
    if (auto it = folded_.find(foldCase(file)); it != folded_.end()) match = it->second;
  }
  return match;
}

}  // namespace guide::check
