#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"

namespace guide {

// Headless drawing attached to an app: frames are rendered offscreen exactly as in the window,
// and the last one can be written as a PNG.
class HeadlessDrawing {
 public:
  // None when this machine can make no GL context; the reason goes to the log.
  static std::unique_ptr<HeadlessDrawing> attach(App& app);
  ~HeadlessDrawing();
  bool screenshot(const std::filesystem::path& file, std::string& error);
  // While off, frames run without being drawn (for settling many frames before one picture).
  void setDrawing(bool on);

 private:
  struct Parts;
  HeadlessDrawing(App& app, std::unique_ptr<Parts> parts);
  App& app_;
  std::unique_ptr<Parts> parts_;
  bool drawing_ = true;
};

// Runs the app in a desktop window until it is closed or quits. False, with the reason, when no
// window can be opened (no display).
bool runInWindow(App& app, std::string& error);

}  // namespace guide
