#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/App.h"

namespace engine::backend {
class Backend;
}

namespace guide {

// A backend attached to the app: its draw system draws the world's 3D view and what the app's
// interface describes, its font lays the labels out, and its system services and sound device,
// where it has them, serve the app. The same wiring for every kind of backend; detached again
// when this goes (before the app).
class Drawing {
 public:
  // Opens the backend of that name ("window", "headless": engine::backend::backendKinds) at the
  // app's screen size and attaches it. None, with the reason in error, when it cannot start here.
  static std::unique_ptr<Drawing> attach(App& app, std::string_view backend, std::string& error);
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  ~Drawing();

  engine::backend::Backend& backend() { return *backend_; }
  bool screenshot(const std::filesystem::path& file, std::string& error);
  // While off, frames run without being drawn (for settling many frames before one picture).
  void setDrawing(bool on);
  // Starts the app (unless attach did, ahead of the window) and runs the backend's frame loop
  // until it ends.
  void run();

 private:
  Drawing(App& app, std::unique_ptr<engine::backend::Backend> backend);
  App& app_;
  std::unique_ptr<engine::backend::Backend> backend_;
  std::optional<engine::ResourceStore::Listening> forgetting_;
  bool drawing_ = true;
  bool started_ = false;
};

}  // namespace guide
