#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The preference store of strings, kept in one file. Every change rewrites the file through a
// temporary file and a rename, so a crash mid-write leaves either the old or the new contents;
// temporaries left by writers that died are removed at the next start. A file that cannot be
// understood, or larger than any this store writes, reads as empty (and is logged) and is
// replaced at the next change. A link at the path is written through: its target is replaced,
// the link stays. Where the path (or a link's target) is a FIFO, a device or a folder, nothing is
// read or written and the store lives in memory (logged once).
class Preferences {
 public:
  // A store of a language code or two; more than this is not a file this store wrote.
  static constexpr std::size_t kLargestFile = 1'000'000;

  // Without a file the store lives in memory only.
  explicit Preferences(std::optional<std::filesystem::path> file = std::nullopt);

  // $XDG_CONFIG_HOME/guide/preferences, or ~/.config/guide/preferences.
  static std::filesystem::path defaultFile();

  std::optional<std::string> get(std::string_view key) const;
  bool has(std::string_view key) const { return get(key).has_value(); }
  void set(std::string_view key, std::string_view value);
  void remove(std::string_view key);
  const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

  // The file's text for the given values, and back; parse gives none for a corrupt text.
  static std::string serialize(const std::map<std::string, std::string, std::less<>>& values);
  static std::optional<std::map<std::string, std::string, std::less<>>> parse(std::string_view text);

 private:
  void settleTarget();
  void removeStaleTemporaries() const;
  void load();
  void save() const;

  std::optional<std::filesystem::path> file_;
  // The regular file written: the path itself or where its link leads; none when refused.
  std::optional<std::filesystem::path> target_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
