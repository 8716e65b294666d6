/*
 * Reads a whole file through a single descriptor that is opened, examined with fstat and then
 * read, so the type and size that were checked belong to the very file whose bytes are returned,
 * even if its name is replaced meanwhile. A failure or refusal fills why and leaves bytes empty;
 * specialFileKind and byteCount supply the wording. The descriptor closes itself on each way out.
 */
#include "platform/io/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::file_type typeOf(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  return fs::file_type::unknown;
}

// strerror is not safe on the picture loader's thread.
std::string lastError() { return std::error_code(errno, std::generic_category()).message(); }

struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> specialFileKind(fs::file_type type) {
  switch (type) {
    case fs::file_type::regular: return std::nullopt;
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::character: return "a character device";
    case fs::file_type::block: return "a block device";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::directory: return "a folder";
    default: return "not a regular file";
  }
}

std::string byteCount(std::size_t bytes) {
  char text[32];
  if (bytes < 1000) return std::to_string(bytes) + " bytes";
  // Units are decimal with one place after the point: 1500 gives "1.5 kB" and 12345678 gives "12.3
  // MB".
  if (bytes < 1000 * 1000) std::snprintf(text, sizeof text, "%.1f kB", static_cast<double>(bytes) / 1e3);
  else if (bytes < 1000ull * 1000 * 1000) std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  else std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / 1e9);
  return text;
}

FileBytes readRegularFile(const fs::path& file, std::size_t maxBytes) {
  FileBytes out;
  FileDescriptor f;
  // O_NONBLOCK keeps the open from waiting for a FIFO's writer, O_NOCTTY keeps a terminal from
  // becoming the controlling one, and O_CLOEXEC keeps the descriptor out of programs started by
  // exec.
  f.fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (f.fd < 0) {
    out.why = "cannot be opened: " + lastError();
    return out;
  }
  struct stat info {};
  if (::fstat(f.fd, &info) != 0) {
    out.why = "cannot be read: " + lastError();
    return out;
  }
  if (auto kind = specialFileKind(typeOf(info.st_mode))) {
    out.why = "is " + *kind + ", not a regular file";
    return out;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  if (info.st_size < 0 || size > maxBytes) {
    out.why = "is " + byteCount(size) + ", more than the " + byteCount(maxBytes) + " such a file may hold";
    return out;
  }
  // The size seen by fstat is also the most that is read: bytes appended later are left out, so
  // maxBytes still holds.
  std::string bytes(size, '\0');
  std::size_t have = 0;
  while (have < size) {
    const ssize_t n = ::read(f.fd, bytes.data() + have, size - have);
    // A signal that arrived before a byte was read is no failure; the read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.why = "cannot be read: " + lastError();
      return out;
    }
    if (n == 0) break;  // shrank meanwhile: what is there is what it holds
    have += static_cast<std::size_t>(n);
  }
  bytes.resize(have);
  out.bytes = std::move(bytes);
  return out;
}

}  // namespace engine
