/*
 * Serves the engine's requests to the desktop: opening web addresses, checking for a network and
 * passing on orientation changes. Openers run as child processes whose ids are kept until they are
 * collected, which happens at each new address and on destruction, so ended ones do not pile up as
 * zombies.
 */
#include "platform/backend/window/DesktopSystemServices.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/io/Log.h"

extern char** environ;

namespace engine::backend {

bool isOpenableAddress(const std::string& address) {
  if (address.empty() || address.size() > 8192) return false;
  for (unsigned char c : address)
    if (c < 0x20 || c == 0x7f) return false;
  std::string lower(address.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
}

DesktopSystemServices::~DesktopSystemServices() { reapOpeners(); }

void DesktopSystemServices::openUrl(const std::string& address) {
  reapOpeners();
  if (!isOpenableAddress(address)) {
    log("Not opening '" + address + "': only http, https and mailto addresses go to the browser");
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child reads end of file at once instead of sharing the program's standard input.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // argv needs writable strings, hence the copies.
  std::string program = opener_, argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int result = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) {
    log("Cannot start " + opener_ + ": " + std::strerror(result));
    return;
  }
  running_.push_back(pid);
}

bool DesktopSystemServices::networkReachable() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* i = interfaces; i != nullptr && !reachable; i = i->ifa_next) {
    // getifaddrs lists an entry per address, and some have none.
    if (i->ifa_addr == nullptr || (i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0) continue;
    reachable = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
  }
  freeifaddrs(interfaces);
  return reachable;
}

void DesktopSystemServices::setOrientation(Orientation orientation) {
  orientation_ = orientation;
  request_ = orientation;
}

std::optional<Orientation> DesktopSystemServices::takeOrientationRequest() {
  return std::exchange(request_, std::nullopt);
}

void DesktopSystemServices::reapOpeners() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    // With WNOHANG, 0 means still running. An ended child gives its id and an error gives -1; both
    // leave the list.
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

void DesktopSystemServices::waitForOpeners() {
  for (pid_t pid : running_) {
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the child is collected or another
    // error comes.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  running_.clear();
}

}  // namespace engine::backend
