/*
 * Keeps key and value strings in a map and mirrors them to a small text file. The constructor
 * settles which file is really written, clears what dead processes left beside it and loads it;
 * after that each set() and each effective remove() rewrites the whole file. An empty target_
 * means memory only, and loading, saving and clearing up all stop on it. Problems with the file
 * are logged rather than thrown, so the values in memory stay usable.
 */
#include "platform/io/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/io/Log.h"
#include "platform/io/RegularFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "guide-preferences 1\n";

// Percent-escapes what would break a line: control bytes, '%' and '='.
std::string escape(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x20 || c == '%' || c == '=' || c == 0x7f) {
      out += '%';
      // The high four bits come first: '=' is 0x3D and becomes "%3D".
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Takes upper-case digits only, as escape() writes no others.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must be there: "%3D" passes with i = 0 and size 3, while "%3" is refused.
    if (i + 2 >= s.size()) return std::nullopt;
    const int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) return false;
    // write() may take fewer bytes than it was given, so the rest is offered again.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

Preferences::Preferences(std::optional<fs::path> file) : file_(std::move(file)) {
  // Must come first: the two calls after it work on the target_ it sets.
  settleTarget();
  removeStaleTemporaries();
  load();
}

// Leaves target_ unset on every path that logs, which is what keeps the preferences in memory
// only.
void Preferences::settleTarget() {
  if (!file_) return;
  const std::string inMemory = "; preferences are kept in memory only";
  std::error_code ec;
  const fs::file_status itself = fs::symlink_status(*file_, ec);
  if (ec || !fs::exists(itself)) {
    // Nothing can be seen there yet, so the given path itself is the target, and save() makes its
    // folders.
    target_ = file_;
    return;
  }
  fs::path target = *file_;
  if (fs::is_symlink(itself)) {
    // Followed by hand, since a link to nothing yet leads to where the file is to be made.
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
      const fs::path next = fs::read_symlink(target, ec);
      // Up to 40 links are followed; the limit ends a ring of links, which would otherwise loop
      // forever.
      if (ec || hops == 40) {
        log("Preferences at " + file_->string() + " are a link that cannot be followed" + inMemory);
        return;
      }
      // A relative link counts from the folder that holds it: /a/b/p pointing to ../c/p leads to
      // /a/b/../c/p.
      target = next.is_absolute() ? next : target.parent_path() / next;
    }
    target = target.lexically_normal();
    if (!fs::exists(fs::symlink_status(target, ec))) {
      // The folder must exist already, because save() makes folders only for the path it was
      // given, not for where a link leads.
      if (fs::is_directory(target.has_parent_path() ? target.parent_path() : fs::path("."), ec)) target_ = target;
      else log("Preferences at " + file_->string() + " are a link into a missing folder" + inMemory);
      return;
    }
  }
  if (auto special = specialFileKind(fs::status(target, ec).type()); special || ec) {
    log("Preferences at " + target.string() + " are " + special.value_or("unreadable") + ", not a regular file" +
        inMemory);
    return;
  }
  target_ = target;
}

// Looks for the names save() gives its temporaries, the target's name with ".tmp" and a process
// id, such as "preferences.tmp4321".
void Preferences::removeStaleTemporaries() const {
  if (!target_) return;
  const fs::path folder = target_->has_parent_path() ? target_->parent_path() : fs::path(".");
  const std::string prefix = target_->filename().string() + ".tmp";
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // One to nine digits may follow the prefix, so the number below always fits a pid_t.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 9) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means it is
    // gone; a refusal for lack of rights means it is alive under another user.
    const auto pid = static_cast<pid_t>(std::stol(std::string(digits)));
    // Only a writer that is gone leaves its temporary for good.
    if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code typeError;
    if (it->is_symlink(typeError) || !it->is_regular_file(typeError)) continue;
    ::unlink(it->path().c_str());
  }
}

// A variable that is set but empty counts as unset; with neither, the file is in the working
// directory.
fs::path Preferences::defaultFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0')
    return fs::path(xdg) / "guide" / "preferences";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return fs::path(home) / ".config" / "guide" / "preferences";
  return fs::path("guide-preferences");
}

std::optional<std::string> Preferences::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void Preferences::set(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  // A failed save is only logged, and the new value still holds in memory.
  save();
}

void Preferences::remove(std::string_view key) {
  auto it = values_.find(key);
  // An absent key changes nothing, so the file is not rewritten.
  if (it == values_.end()) return;
  values_.erase(it);
  save();
}

std::string Preferences::serialize(const std::map<std::string, std::string, std::less<>>& values) {
  std::string out(kHeader);
  // Key "a=b" with value "50%" becomes the line "a%3Db=50%25". The map is sorted, so equal values
  // give equal text.
  for (const auto& [k, v] : values) out += escape(k) + "=" + escape(v) + "\n";
  out += "end\n";  // a file cut short lacks this line and is not taken for a complete one
  return out;
}

// All or nothing: a wrong header, a malformed line or a missing "end" gives nullopt, never part of
// the values.
std::optional<std::map<std::string, std::string, std::less<>>> Preferences::parse(std::string_view text) {
  if (!text.starts_with(kHeader)) return std::nullopt;
  text.remove_prefix(kHeader.size());
  std::map<std::string, std::string, std::less<>> values;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl + 1);
    // Anything after the "end" line makes the text invalid too.
    if (line == "end") return text.empty() ? std::optional(values) : std::nullopt;
    // The first '=' is the divider, since escape() leaves none inside a key.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    auto key = unescape(line.substr(0, eq));
    auto value = unescape(line.substr(eq + 1));
    if (!key || !value) return std::nullopt;
    // If a key appears twice, the later line wins.
    values[*key] = *value;
  }
  return std::nullopt;
}

void Preferences::load() {
  if (!target_) return;
  std::error_code ec;
  if (!fs::exists(*target_, ec)) return;
  const FileBytes read = readRegularFile(*target_, kLargestFile);
  if (!read.bytes) {
    log("Preferences: " + target_->string() + " " + read.why + "; starting with none");
    return;
  }
  auto parsed = parse(*read.bytes);
  if (!parsed) {
    log("Preferences in " + target_->string() + " are corrupt; starting with none");
    return;
  }
  // Replaced only once the whole text has parsed.
  values_ = std::move(*parsed);
}

// Writes a temporary beside the target and renames it over, so a reader finds either the old file
// or the complete new one.
void Preferences::save() const {
  if (!target_) return;
  const std::string text = serialize(values_);
  // The same limit that load() reads with, so a file written here is not refused for its size at
  // the next start.
  if (text.size() > kLargestFile) {
    log("Preferences not written to " + target_->string() + ": they would be " + byteCount(text.size()) +
        ", more than " + byteCount(kLargestFile));
    return;
  }
  std::error_code ec;
  if (target_ == file_ && file_->has_parent_path()) fs::create_directories(file_->parent_path(), ec);
  // The process id keeps two running programs from writing into the same temporary. Being in the
  // target's folder keeps the rename within one file system.
  const fs::path temp = target_->string() + ".tmp" + std::to_string(::getpid());
  // A leftover of the same name is emptied, a link there is refused, and a new file is open to its
  // owner only.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    log("Cannot write preferences to " + target_->string());
    return;
  }
  // The data must reach the disc before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(temp.c_str(), target_->c_str()) != 0) {
    ::unlink(temp.c_str());
    log("Cannot write preferences to " + target_->string());
    return;
  }
  // Make the rename itself durable.
  if (target_->has_parent_path()) {
    // The new file is already in place here, so a folder that cannot be opened is passed over
    // without a message.
    const int dir = ::open(target_->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
}

}  // namespace engine
