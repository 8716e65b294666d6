#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mediatest {

// A web server on the loopback interface, for web videos in tests: it serves one file's bytes at
// every path, a connection to a thread; with byte ranges (so clips can be read anywhere), or
// without, as the simplest servers: then every answer is the whole file.
class LoopbackServer {
 public:
  enum class Ranges { Served, Ignored };
  explicit LoopbackServer(const std::filesystem::path& file, std::string type = "video/mp4",
                          Ranges ranges = Ranges::Served)
      : type_(std::move(type)), ranges_(ranges) {
    std::ifstream in(file, std::ios::binary);
    body_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers in parallel tests do not collide.
    // getsockname then writes the chosen port into at.
    at.sin_port = 0;
    socklen_t size = sizeof at;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
      throw std::runtime_error("no loopback server");
    port_ = ntohs(at.sin_port);
    // Started last, once the body, the socket and the port are in place for the threads to read.
    accepting_ = std::thread([this] { accept(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    // The accepting thread is joined first, so that no serving thread can be added while the
    // others are being joined. The socket is closed last because that thread polls it to the end.
    accepting_.join();
    std::lock_guard lock(mutex_);
    for (auto& t : serving_) t.join();
    ::close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string address(const std::string& path = "/clip.mp4") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int requests() const { return requests_; }

 private:
  void accept() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      // A wait of 20 milliseconds at most lets the loop see stop_ soon; a bare accept could block
      // for ever.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(listener_, nullptr, nullptr);
      if (c < 0) continue;
      std::lock_guard lock(mutex_);
      serving_.emplace_back([this, c] { serve(c); });
    }
  }

  void serve(int c) {
    // Counts connections, which is the same as requests here because every answer closes its
    // connection.
    ++requests_;
    const timeval patience{2, 0};  // a reader that went away without closing does not hold us
    ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::string request;
    char buffer[2048];
    // A request may arrive in pieces, so it is gathered until the blank line that ends its
    // headers, or until it reaches 65,536 bytes.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      pollfd p{c, POLLIN, 0};
      if (stop_ || ::poll(&p, 1, 20) < 0) break;
      // No event means the 20 milliseconds ran out: go round again and look at stop_.
      if (p.revents == 0) continue;
      const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t from = 0;
    if (const auto r = request.find("Range: bytes="); r != std::string::npos && ranges_ == Ranges::Served)
      from = std::stoul(request.substr(r + 13));
    std::string head;
    // An empty file asked for from 0 is no error and gets a 200 with length 0.
    if (from >= body_.size() && !body_.empty()) {
      head = "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" + std::to_string(body_.size()) +
             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      // Leaves nothing to send after the headers. substr below throws for a start beyond the end,
      // so from must not stay larger than the body.
      from = body_.size();
    } else {
      // With a body of 1,000 bytes and from at 400 this is a 206 with length 600 and range
      // 400-999/1000. A range starting at 0 gets a plain 200 with the whole file.
      head = std::string(from > 0 ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n") +
             "Content-Type: " + type_ + (ranges_ == Ranges::Served ? "\r\nAccept-Ranges: bytes" : "") +
             "\r\nContent-Length: " + std::to_string(body_.size() - from) + "\r\n" +
             (from > 0 ? "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(body_.size() - 1) + "/" +
                             std::to_string(body_.size()) + "\r\n"
                       : "") +
             "Connection: close\r\n\r\n";
    }
    const std::string out = head + body_.substr(from);
    for (std::size_t sent = 0; sent < out.size() && !stop_;) {
      // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes writing to a
      // closed connection an error instead of a SIGPIPE, which would end the whole test program.
      const ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::close(c);
  }

  std::string type_;
  Ranges ranges_;
  std::string body_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  // Guards serving_ alone; the flag and the counter are atomic.
  std::mutex mutex_;
  std::vector<std::thread> serving_;
  std::thread accepting_;
};

}  // namespace mediatest
