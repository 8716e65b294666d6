/*
 * Keeps one inotify watch per folder and turns the kernel's events into sorted paths relative to
 * the root. The constructor and poll() add watches through watchTree(); folders_ maps each
 * descriptor back to its folder, since an event carries only the descriptor and a bare name.
 * poll() empties the queue without blocking, and wait() merely sleeps on the descriptor before
 * calling it.
 */
#include "platform/io/FileWatcher.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/io/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The last three are conditions rather than events: watch only a real folder, do not follow a
// link, and send nothing more for files already unlinked but still open.
constexpr std::uint32_t kFolderEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE |
                                        IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;

std::string joined(const std::string& folder, std::string_view name) {
  return folder.empty() ? std::string(name) : folder + "/" + std::string(name);
}

}  // namespace

FileWatcher::FileWatcher(fs::path root) : root_(std::move(root)) {
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("cannot watch files: " + std::string(std::strerror(errno)));
  // No list is passed, so files already there at the start do not count as changes.
  if (!watchTree("", nullptr)) {
    const std::string why = std::strerror(errno);
    ::close(fd_);
    throw std::runtime_error("cannot watch " + root_.string() + ": " + why);
  }
}

FileWatcher::~FileWatcher() { ::close(fd_); }

bool FileWatcher::watchTree(const std::string& folder, std::vector<std::string>* found) {
  const fs::path path = folder.empty() ? root_ : root_ / folder;
  const int wd = inotify_add_watch(fd_, path.c_str(), kFolderEvents);
  if (wd < 0) {
    if (errno == ENOSPC && !full_) {
      full_ = true;
      log("Watching " + path.string() + " and folders made after it is beyond this system's limit of watches "
          "(fs.inotify.max_user_watches): their changes are not seen");
    }
    return false;
  }
  // The watch is in place before the listing starts, so a file written meanwhile is not missed. It
  // may be found both ways; poll() removes the double.
  folders_[wd] = folder;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = joined(folder, it->path().filename().string());
    if (it->is_symlink(ec)) continue;
    if (it->is_directory(ec)) watchTree(name, found);
    else if (found != nullptr && it->is_regular_file(ec)) found->push_back(name);
  }
  return true;
}

void FileWatcher::forgetTree(const std::string& folder) {
  for (auto it = folders_.begin(); it != folders_.end();) {
    const std::string& f = it->second;
    // The '/' test keeps neighbours apart: forgetting "ui" drops "ui/icons" but not "ui2".
    if (f == folder || (f.size() > folder.size() && f.starts_with(folder) && f[folder.size()] == '/')) {
      inotify_rm_watch(fd_, it->first);
      it = folders_.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<std::string> FileWatcher::poll() {
  std::vector<std::string> changed;
  alignas(inotify_event) char buffer[64 * 1024];
  bool lost = false;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got <= 0) break;  // EAGAIN: nothing more now
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Events vary in length by the padded name behind them. Stepping on before the checks lets
      // continue skip an event without stalling the loop.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if ((event->mask & IN_Q_OVERFLOW) != 0) lost = true;
      // The kernel has already ended this watch, for example because its folder was deleted.
      if ((event->mask & IN_IGNORED) != 0) folders_.erase(event->wd);
      const auto folder = folders_.find(event->wd);
      if (folder == folders_.end() || event->len == 0) continue;
      const std::string name = joined(folder->second, event->name);
      if ((event->mask & IN_ISDIR) != 0) {
        // Files may have been put in the new folder before its watch existed, so those found there
        // are reported now.
        if ((event->mask & (IN_CREATE | IN_MOVED_TO)) != 0) watchTree(name, &changed);
        // A watch follows the folder itself, not its path. On a rename inside the tree the old
        // entries must go before the move-in event adds them under the new name.
        if ((event->mask & IN_MOVED_FROM) != 0) forgetTree(name);
      } else if ((event->mask & IN_CREATE) == 0) {
        changed.push_back(name);  // a file made is reported when its writer closes it
      }
    }
  }
  if (lost) {
    // Start again from what is there now: every folder watched anew, every file changed.
    for (const auto& [wd, folder] : folders_) inotify_rm_watch(fd_, wd);
    folders_.clear();
    changed.clear();
    watchTree("", &changed);
  }
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  return changed;
}

std::vector<std::string> FileWatcher::wait(std::chrono::milliseconds timeout) {
  // The wait is capped at 2^30 ms to fit poll's int. The result may be empty before the timeout,
  // as a file's creation wakes it but is not reported.
  pollfd ready{fd_, POLLIN, 0};
  ::poll(&ready, 1, static_cast<int>(std::min<std::chrono::milliseconds::rep>(timeout.count(), 1 << 30)));
  return poll();
}

}  // namespace engine
