#pragma once
#include <string>
#include <vector>

namespace engine {

enum class Orientation { Portrait, LandscapeLeft };

// What the app asks of the device beyond drawing and input.
class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // Opens the address in the system browser. The address goes to the browser as one argument.
  virtual void openUrl(const std::string& address) = 0;
  virtual bool networkReachable() const = 0;
  virtual void setOrientation(Orientation orientation) = 0;
  // Asks the platform to quit; the caller's code goes on, the app ends after the frame.
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
};

// Records every call, for headless runs and tests.
class RecordingSystemServices : public SystemServices {
 public:
  void openUrl(const std::string& address) override { openedUrls.push_back(address); }
  bool networkReachable() const override { return reachable; }
  void setOrientation(Orientation o) override {
    orientation = o;
    orientationRequests.push_back(o);
  }
  void quit() override { ++quitRequests; }
  bool quitRequested() const override { return quitRequests > 0; }

  std::vector<std::string> openedUrls;
  bool reachable = true;
  Orientation orientation = Orientation::Portrait;
  std::vector<Orientation> orientationRequests;
  int quitRequests = 0;
};

}  // namespace engine
