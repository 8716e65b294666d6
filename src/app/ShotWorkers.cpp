/*
 * Draws shots in forked child processes that talk to the parent over socket pairs. Submitted keys
 * wait in pending_ until dispatch() hands one to each idle child; listen() reads the replies, and
 * handle() moves finished shots to done_, from where next() returns them. A child that ends or
 * breaks the protocol goes through lost(), which fails its shot and may fork a replacement. The
 * parent has no thread for this: replies are read only while the constructor or next() runs.
 */
#include "app/ShotWorkers.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>
#include <stdexcept>

#include "app/ShotMessages.h"

namespace guide {
namespace {

std::string howItEnded(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  }
  if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
  return "ended";
}

// Waits for the child to end; how it ended.
int reap(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) continue;
  return status;
}

}  // namespace

ShotWorkers::ShotWorkers(unsigned count, Serve serve) : serve_(std::move(serve)), spawnsLeft_(count) {
  for (unsigned i = 0; i < count; ++i) spawn();
  // Nothing is pending yet, so a child lost here is not replaced, and the loop ends once none is
  // Starting or one has said "unable".
  while (!unable_ &&
         std::any_of(children_.begin(), children_.end(), [](const Child& c) { return c.state == State::Starting; }))
    listen();
  // From here on the log in a replacement's "ready" is no longer taken as the start log.
  started_ = true;
  if (children_.empty() && !unable_) unable_ = "no drawing process could be started: " + lastEnd_;
}

ShotWorkers::~ShotWorkers() {
  for (Child& child : children_) child.channel = LineChannel(-1);  // each sees the end and stops
  // Waiting begins only after every channel is closed, so the children wind down side by side.
  for (const Child& child : children_) reap(child.pid);
}

void ShotWorkers::spawn() {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    lastEnd_ = std::string("no socket: ") + std::strerror(errno);
    return;
  }
  // What this process buffered must not be written twice.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ends[0]);
    // The fork copied the parent's ends of the other children's sockets; while such a copy stayed
    // open, those children would not see the parent close its own.
    for (Child& other : children_) other.channel = LineChannel(-1);
    // Stands when serve_ throws: the exception must not unwind into the child's copy of the
    // parent's stack.
    int status = 2;
    try {
      LineChannel parent(ends[1]);
      status = serve_(parent);
    } catch (...) {
    }
    // _exit() does not flush the streams, so what the child wrote to them would be lost.
    std::cout.flush();
    std::cerr.flush();
    ::_exit(status);  // none of the parent's state is the child's to tear down
  }
  // Kept because close() may overwrite errno.
  const int forkError = errno;
  ::close(ends[1]);
  if (pid < 0) {
    ::close(ends[0]);
    lastEnd_ = std::string("it could not be forked: ") + std::strerror(forkError);
    return;
  }
  Child child;
  child.pid = pid;
  child.channel = LineChannel(ends[0]);
  children_.push_back(std::move(child));
}

void ShotWorkers::dispatch() {
  for (Child& child : children_) {
    if (pending_.empty()) return;
    if (child.state != State::Idle) continue;
    // What the other children drew last is left to them when there is a choice, since they can
    // reuse its pictures.
    std::set<Screen> reserved;
    for (const Child& other : children_)
      if (&other != &child && other.last) reserved.insert(*other.last);
    const auto at = pending_.begin() +
                    static_cast<std::ptrdiff_t>(pickNext(pending_, child.last ? &*child.last : nullptr, reserved));
    // Copied before erase() invalidates `at`. handle() matches the reply against drawing, and
    // lost() reports it as the failed shot.
    child.drawing = *at;
    child.last = at->screen;
    pending_.erase(at);
    child.state = State::Busy;
    child.channel.send(drawMessage(*child.drawing));  // a child gone shows as its end when read
  }
}

std::pair<ShotKey, Shot> ShotWorkers::next() {
  for (;;) {
    if (!done_.empty()) {
      auto result = std::move(done_.front());
      done_.pop_front();
      return result;
    }
    if (children_.empty()) {
      if (pending_.empty()) throw std::logic_error("no shot was asked for");
      // No child is left to draw the rest: each is failed, not lost.
      Shot failed;
      // Left false, it would say that the action has no stage instead of that the drawing failed.
      failed.hasStage = true;
      failed.error = "not drawn: no drawing process is left";
      ShotKey key = std::move(pending_.front());
      pending_.pop_front();
      return {std::move(key), std::move(failed)};
    }
    // Work is handed out before the wait, so a child that the last reply made idle draws on while
    // listen() blocks.
    dispatch();
    listen();
  }
}

void ShotWorkers::listen() {
  std::vector<pollfd> fds;
  for (const Child& child : children_) fds.push_back({child.channel.fd(), POLLIN, 0});
  if (::poll(fds.data(), fds.size(), -1) < 0) {
    // A signal only cuts the wait short; both callers loop and come back here.
    if (errno == EINTR) return;
    throw std::runtime_error(std::string("cannot wait for the drawing processes: ") + std::strerror(errno));
  }
  // From the back, so that a child lost and removed does not move the ones still to look at.
  for (std::size_t i = fds.size(); i-- > 0;) {
    if (fds[i].revents == 0) continue;
    Child& child = children_[i];
    const bool open = child.channel.readSome();
    bool sane = true;
    // Complete messages are handled even when the socket has closed, so a shot sent just before
    // the child ended still counts.
    for (auto message = child.channel.take(); sane && message; message = child.channel.take())
      sane = handle(child, *message);
    if (!sane || child.channel.broken()) lost(i, "it sent a message that does not read");
    else if (!open) lost(i, "");
  }
}

bool ShotWorkers::handle(Child& child, const std::vector<std::string>& message) {
  if (message.empty()) return false;
  if (child.state == State::Starting) {
    if (message[0] == "unable" && message.size() == 2) {
      if (!unable_) unable_ = message[1];
      return true;
    }
    if (message[0] != "ready") return false;
    if (startLog_.empty() && !started_) startLog_.assign(message.begin() + 1, message.end());
    child.state = State::Idle;
    return true;
  }
  auto shot = readShotMessage(message);
  // Only a busy child may send a shot, and only the one it was asked for; anything else makes
  // listen() treat it as lost.
  if (child.state != State::Busy || !shot || shot->first != *child.drawing) return false;
  done_.push_back(std::move(*shot));
  child.drawing.reset();
  child.state = State::Idle;
  return true;
}

void ShotWorkers::lost(std::size_t index, const std::string& why) {
  Child child = std::move(children_[index]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child.channel = LineChannel(-1);
  // A child that broke the protocol may still be running, and reap() would wait for it.
  if (!why.empty()) ::kill(child.pid, SIGKILL);
  const int status = reap(child.pid);
  lastEnd_ = why.empty() ? howItEnded(status) : why;
  if (child.drawing) {
    Shot failed;
    failed.hasStage = true;
    failed.error = "the drawing process stopped while drawing it: " + lastEnd_;
    done_.emplace_back(std::move(*child.drawing), std::move(failed));
  }
  // Replaced only while shots are waiting. With two jobs the first two such losses are made up
  // for, the third is not.
  if (!pending_.empty() && spawnsLeft_ > 0) {
    --spawnsLeft_;
    spawn();
  }
}

}  // namespace guide
