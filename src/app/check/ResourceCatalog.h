#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/io/ResourceStore.h"

namespace guide::check {

// What the resource store's layers really hold, file by file, as the author's computer spells
// the names: the candidates for a "did you mean", and the spelling of a file that a name finds
// only when case is ignored. Read once, on the first question.
class ResourceCatalog {
 public:
  explicit ResourceCatalog(const engine::ResourceStore& store) : store_(store) {}
  ResourceCatalog(const ResourceCatalog&) = delete;
  ResourceCatalog& operator=(const ResourceCatalog&) = delete;

  // Every path of the kind under `folder` ("data/en", or "" for all) that the store finds,
  // relative to the folder and without extension, sorted, each once.
  const std::vector<std::string>& paths(engine::ResourceKind kind, std::string_view folder = {});

  // The file (relative to its root, with its extension) that `path` names when capitals and
  // small letters are not told apart, when no file is spelt exactly so: "Pictures/Old-Bridge"
  // names "Pictures/old-bridge.jpg". None when a file is spelt exactly so, or none matches.
  std::optional<std::string> caseOnlyMatch(std::string_view path, engine::ResourceKind kind);

 private:
  void read();

  const engine::ResourceStore& store_;
  bool read_ = false;
  std::vector<std::string> files_;                       // every root's, in root order
  std::unordered_set<std::string> exact_;                // the same, for lookups
  std::unordered_map<std::string, std::string> folded_;  // small letters to the first spelling
  std::map<std::pair<engine::ResourceKind, std::string>, std::vector<std::string>> paths_;  // asked for before
};

// A name with capitals turned into small letters (ASCII only, as file names are compared here).
std::string foldCase(std::string_view name);

}  // namespace guide::check
