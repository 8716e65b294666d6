/*
 * Carries lists of strings over a socket as escaped lines. send() encodes a list and writes it
 * whole; on the other end readSome() adds bytes to buffer_, and take() cuts one line off its front
 * and decodes it. receive() joins the two into a blocking wait, while a caller that polls can use
 * them separately.
 */
#include "app/LineChannel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace guide {
namespace {

// Escaping leaves raw tabs only between fields and a raw line break only at the end. The field a,
// tab, b travels as a, backslash, t, b.
std::string encode(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += '\t';
    for (char c : fields[i]) {
      if (c == '\\') line += "\\\\";
      else if (c == '\t') line += "\\t";
      else if (c == '\n') line += "\\n";
      else line += c;
    }
  }
  line += '\n';
  return line;
}

std::optional<std::vector<std::string>> decode(std::string_view line) {
  // Starting with one field makes an empty line decode to a single empty field, not to an empty
  // list.
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c != '\\') {
      fields.back() += c;
    } else {
      // A lone backslash at the end of the line, or an unknown escape, rejects the whole line.
      if (++i == line.size()) return std::nullopt;
      if (line[i] == '\\') fields.back() += '\\';
      else if (line[i] == 't') fields.back() += '\t';
      else if (line[i] == 'n') fields.back() += '\n';
      else return std::nullopt;
    }
  }
  return fields;
}

}  // namespace

// The source is left with -1, so its destructor does not close the descriptor a second time.
LineChannel::LineChannel(LineChannel&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), buffer_(std::move(other.buffer_)), broken_(other.broken_) {}

LineChannel& LineChannel::operator=(LineChannel&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    buffer_ = std::move(other.buffer_);
    broken_ = other.broken_;
  }
  return *this;
}

LineChannel::~LineChannel() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineChannel::send(const std::vector<std::string>& fields) {
  const std::string line = encode(fields);
  std::size_t sent = 0;
  while (sent < line.size()) {
    // MSG_NOSIGNAL: an end that is gone is an answer, not a signal that ends this process.
    const ssize_t n = ::send(fd_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // The socket may accept only part of the line; the loop goes on from there.
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

bool LineChannel::readSome() {
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
}

std::optional<std::vector<std::string>> LineChannel::take() {
  if (broken_) return std::nullopt;
  const std::size_t end = buffer_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  auto fields = decode(std::string_view(buffer_).substr(0, end));
  buffer_.erase(0, end + 1);
  // Once set, take() gives nothing more, even if whole lines are still in the buffer.
  if (!fields) broken_ = true;
  return fields;
}

std::optional<std::vector<std::string>> LineChannel::receive() {
  for (;;) {
    // The buffer comes first, since one read may have brought several messages.
    if (auto message = take()) return message;
    if (broken_ || !readSome()) return std::nullopt;
  }
}

}  // namespace guide
