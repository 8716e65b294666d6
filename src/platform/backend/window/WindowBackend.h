#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/audio/SdlAudioOutput.h"
#include "platform/backend/window/DesktopSystemServices.h"
#include "platform/backend/window/InputTranslator.h"

namespace engine::backend {

struct WindowOptions {
  std::string title = "Guide";
  PixelSize portraitSize{540, 960};  // window points, a phone's aspect
  bool vsync = true;
  RendererOptions renderer;
};

// The app in a desktop window: a resizable, high-DPI aware portrait window with a GL context,
// SDL events turned into the engine's raw input, SDL's sound device, and the frame loop on the
// wall clock, paced by the display's vertical sync. A landscape request swaps the window's sides.
//
// A frame is drawn and shown only when its picture differs from the one on screen (or the window
// showed again). While no frame is due (nothing drawn changed, no routine waits for a frame, no
// sound plays, no picture is decoding, the input has settled) the loop sleeps until input comes
// or the world's next due time, so an idle screen costs next to nothing.
class WindowBackend : public Backend {
 public:
  // In two steps: the parts that need no window (throws BackendError when there is no display to
  // open one on; the store must outlive them), then the window on them, with the same options
  // (throws BackendError when no window or GL context can be made).
  static EarlyParts prepare(const ResourceStore& store, const WindowOptions& options = {});
  static std::unique_ptr<WindowBackend> open(EarlyParts early, WindowOptions options = {});

  SystemServices* systemServices() override { return &system_; }
  // Opened by the first sound that plays.
  AudioOutput* audioOutput() override { return &speaker_; }
  DesktopSystemServices& system() { return system_; }

  // Runs frames on the wall clock until the window is closed or the app asks to quit.
  void run(World& world) override;
  // One frame: events, the world's frame, the picture on screen. False when the loop should end.
  bool step(World& world) override;

 private:
  WindowBackend(const ContextOptions& context, RendererOptions renderer, EarlyParts early)
      : Backend(context, std::move(renderer), std::move(early)) {
    drawSystem().setShownByBackend(true);
    drawSystem().setRedraw(DrawSystem::Redraw::OnChange);
  }
  void applyOrientation(Orientation orientation);
  // Sleeps until an event is queued or at most that many seconds; the world's time goes on.
  void waitForInput(World& world, double longest);

  DesktopSystemServices system_;
  SdlAudioOutput speaker_;
  InputTranslator input_;
  std::uint64_t lastCounter_ = 0;
  RawInput lastInput_;
};

}  // namespace engine::backend
