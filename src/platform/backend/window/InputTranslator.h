#pragma once
#include <SDL_events.h>

#include <cstdint>
#include <vector>

#include "platform/backend/pictures/PixelSize.h"
#include "platform/io/Input.h"

namespace engine::backend {

// Turns SDL events into the raw input of the next frame: touches become contacts with small
// ids (the first free one, as phones number fingers), the mouse keeps its own state, and
// positions are drawable pixels with the origin lower left. A press and release that both fall
// between two frames still shows as held for one frame, so quick taps are never lost.
class InputTranslator {
 public:
  // Window points and drawable pixels differ on high-DPI screens; events come in points.
  void setSizes(PixelSize window, PixelSize drawable);
  void handle(const SDL_Event& event);
  // The input for the frame about to run; clears what lasts one frame.
  RawInput takeFrame();
  // What takeFrame would give now, without taking it. While it differs from the last frame's
  // input, a frame must still run to see the change (a release that came with its press).
  RawInput next() const;
  bool quitRequested() const { return quit_; }

 private:
  struct Finger {
    SDL_FingerID sdlId;
    int id;
    Vector2 position;
    bool lifted = false;    // went up since the last frame
    bool reported = false;  // was in a frame's input
  };

  Vector2 fromWindow(float x, float y) const;
  Vector2 fromNormalised(float x, float y) const;
  int freeId() const;

  Vector2 window_{1, 1}, drawable_{1, 1};
  std::vector<Finger> fingers_;
  bool hasMouse_ = false;
  bool button_ = false;
  bool pressedSinceFrame_ = false;
  Vector2 mouse_{0, 0};
  float wheel_ = 0;
  bool back_ = false;
  bool quit_ = false;
};

}  // namespace engine::backend
