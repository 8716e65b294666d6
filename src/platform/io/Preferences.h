#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The preference store of strings, kept in one file. Every change rewrites the file through a
// temporary file and a rename, so a crash mid-write leaves either the old or the new contents.
// A file that cannot be understood reads as empty (and is logged).
class Preferences {
 public:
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
  void load();
  void save() const;

  std::optional<std::filesystem::path> file_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
