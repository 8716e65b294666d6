#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/io/SystemServices.h"

namespace engine::backend {

// Addresses the browser is given: http, https and mailto only. Anything else (a local file, a
// "file:" or "javascript:" address, an option-like "-x") could make the opener run or open
// something on the machine rather than a web page.
bool isOpenableAddress(const std::string& address);

// The system services of a desktop run. The browser is started with the address as one argument
// of its own, never through a shell; orientation requests wait for the window loop to apply.
class DesktopSystemServices : public SystemServices {
 public:
  explicit DesktopSystemServices(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  DesktopSystemServices(const DesktopSystemServices&) = delete;
  DesktopSystemServices& operator=(const DesktopSystemServices&) = delete;
  ~DesktopSystemServices() override;

  void openUrl(const std::string& address) override;
  // A network connection of any kind: an interface other than loopback that is up and has an
  // address.
  bool networkReachable() const override;
  void setOrientation(Orientation orientation) override;
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

  Orientation orientation() const { return orientation_; }
  // The orientation asked for since the last call, if any.
  std::optional<Orientation> takeOrientationRequest();
  // Collects opener processes that have ended; waitForOpeners blocks until all have.
  void reapOpeners();
  void waitForOpeners();

 private:
  std::string opener_;
  std::vector<pid_t> running_;
  Orientation orientation_ = Orientation::Portrait;
  std::optional<Orientation> request_;
  bool quit_ = false;
};

}  // namespace engine::backend
