#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace guide {

// One end of a connected socket that carries messages, one a line, each a list of fields (any
// bytes: tabs, line breaks and backslashes are escaped on the way). Owns the descriptor.
class LineChannel {
 public:
  explicit LineChannel(int fd) : fd_(fd) {}
  LineChannel(const LineChannel&) = delete;
  LineChannel& operator=(const LineChannel&) = delete;
  LineChannel(LineChannel&& other) noexcept;
  LineChannel& operator=(LineChannel&& other) noexcept;
  ~LineChannel();

  int fd() const { return fd_; }
  // False when the other end is gone.
  bool send(const std::vector<std::string>& fields);
  // Waits for the next message; none once the other end closed (or the line does not decode).
  std::optional<std::vector<std::string>> receive();
  // Reads what has arrived (after poll() said something did); false at the end or on an error.
  bool readSome();
  // The next whole message read so far, if any; a line that does not decode ends the channel.
  std::optional<std::vector<std::string>> take();
  bool broken() const { return broken_; }

 private:
  int fd_ = -1;
  std::string buffer_;
  bool broken_ = false;
};

}  // namespace guide
