#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/EarlyParts.h"
#include "platform/backend/draw/DrawSystem.h"
#include "platform/backend/draw/SceneDrawing.h"
#include "platform/backend/gl/GlContext.h"
#include "platform/backend/gl/Renderer.h"
#include "platform/backend/text/FontTextMeasurer.h"
#include "platform/io/SystemServices.h"
#include "platform/media/AudioOutput.h"

namespace engine::backend {

// What the engine runs on: a GL context with the renderer that consumes the frame's draw list
// and 3D view, the font that measures text as it will be drawn, the platform's services and
// sound device, and the loop that runs frames. The kinds are listed in BackendTable; the app
// wires whichever it opens the same way.
class Backend {
 public:
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  virtual ~Backend();

  // Add to the world. Its first source is the world's 3D view, drawn before the draw list with
  // depth; add the app's UiSystem for the interface.
  DrawSystem& drawSystem() { return *drawSystem_; }
  // Measures text in the font the renderer draws it with; the interface lays labels out with it.
  const TextMeasurer& textMeasurer() const { return *measurer_; }
  // What of the pictures asked for can be drawn; the interface shows its loading look meanwhile.
  const PictureAvailability& pictures() const { return renderer_->pictures(); }
  // Where stream textures for video frames are made.
  Renderer& renderer() { return *renderer_; }
  GlContext& context() { return *context_; }

  // The platform's system services; none where the app keeps its own recording ones (headless).
  virtual SystemServices* systemServices() { return nullptr; }
  // The sound device the mixer plays on; none where the frame clock pulls the mix (headless).
  virtual AudioOutput* audioOutput() { return nullptr; }

  // Writes the last drawn frame as a PNG; false with the reason in error when it cannot.
  bool screenshot(const std::filesystem::path& file, std::string& error);

  // One frame: input, the world's frame, the picture shown. False when the loop should end.
  virtual bool step(World& world) = 0;
  // Frames until step says to stop.
  virtual void run(World& world);

 protected:
  // Throws BackendError when no context can be made. Takes the early parts over.
  Backend(const ContextOptions& context, RendererOptions renderer, EarlyParts early);

 private:
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<FontTextMeasurer> measurer_;
  std::unique_ptr<SceneDrawing> scene_;
  std::unique_ptr<DrawSystem> drawSystem_;
};

}  // namespace engine::backend
