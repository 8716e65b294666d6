#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/draw/DrawSystem.h"
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/Renderer.h"
#include "platform/backend/text/FontTextMeasurer.h"
#include "platform/io/SystemServices.h"

namespace engine::backend {

// A backend's sound output (the audio mixer on SDL's device plugs in here).
class AudioDevice;

// What the engine runs on: a GL context with the renderer that consumes the frame's draw list,
// the font that measures text as it will be drawn, the platform's services, and the loop that
// runs frames. The kinds are listed in BackendTable; the app wires whichever it opens the same
// way.
class Backend {
 public:
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  virtual ~Backend();

  // Add to the world. Its sources describe what is drawn: the app's UiSystem, the interface.
  DrawSystem& drawSystem() { return *drawSystem_; }
  // Measures text in the font the renderer draws it with; the interface lays labels out with it.
  const TextMeasurer& textMeasurer() const { return *measurer_; }
  // Where the 3D pass is set (drawn before the draw list, with depth) and where stream textures
  // for video frames are made.
  Renderer& renderer() { return *renderer_; }
  GlContext& context() { return *context_; }

  // The platform's system services; none where the app keeps its own recording ones (headless).
  virtual SystemServices* systemServices() { return nullptr; }
  // The sound output; none while the backend has no audio device.
  virtual AudioDevice* audioDevice() { return nullptr; }

  // Writes the last drawn frame as a PNG; false with the reason in error when it cannot.
  bool screenshot(const std::filesystem::path& file, std::string& error);

  // One frame: input, the world's frame, the picture shown. False when the loop should end.
  virtual bool step(World& world) = 0;
  // Frames until step says to stop.
  virtual void run(World& world);

 protected:
  // Throws BackendError when no context can be made. The store must outlive this.
  Backend(const ResourceStore& store, const ContextOptions& context, RendererOptions renderer);

 private:
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<FontTextMeasurer> measurer_;
  std::unique_ptr<DrawSystem> drawSystem_;
};

}  // namespace engine::backend
