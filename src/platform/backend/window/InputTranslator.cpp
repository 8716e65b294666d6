/*
 * Collects SDL events into lasting state (held fingers, mouse, button) and one-frame state (wheel,
 * back key, short presses). handle updates both, next builds a snapshot without changing anything,
 * and takeFrame returns that snapshot after clearing the one-frame part. Positions are converted
 * as events arrive, with the sizes last given to setSizes.
 */
#include "platform/backend/window/InputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::backend {

void InputTranslator::setSizes(PixelSize window, PixelSize drawable) {
  // At least 1 each way, so fromWindow never divides by zero.
  window_ = {std::max(1, window.width), std::max(1, window.height)};
  drawable_ = {std::max(1, drawable.width), std::max(1, drawable.height)};
}

Vector2 InputTranslator::fromWindow(float x, float y) const {
  const Vector2 scale = drawable_ / window_;
  // With a 540x960 window and a 1080x1920 drawable, the point (100, 200) becomes (200, 1520).
  return {x * scale.x, drawable_.y - y * scale.y};
}

Vector2 InputTranslator::fromNormalised(float x, float y) const {
  // clamp lets NaN through, so non-finite values are replaced first.
  const float nx = std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f;
  const float ny = std::isfinite(y) ? std::clamp(y, 0.0f, 1.0f) : 0.0f;
  return {nx * drawable_.x, (1 - ny) * drawable_.y};
}

int InputTranslator::freeId() const {
  // With ids 0 and 2 in use this gives 1. A lifted finger holds its id until takeFrame erases it.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
  return id;
}

void InputTranslator::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_FINGERDOWN: {
      const Vector2 p = fromNormalised(e.tfinger.x, e.tfinger.y);
      auto it = std::find_if(fingers_.begin(), fingers_.end(),
                             [&](const Finger& f) { return f.sdlId == e.tfinger.fingerId; });
      if (it != fingers_.end()) {  // a down we missed the up of
        it->position = p;
        it->lifted = false;
      } else {
        fingers_.push_back({e.tfinger.fingerId, freeId(), p});
      }
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      for (Finger& f : fingers_)
        if (f.sdlId == e.tfinger.fingerId && !f.lifted) {
          f.position = fromNormalised(e.tfinger.x, e.tfinger.y);
          // The entry stays after the up, so a tap no frame has seen can still be reported.
          f.lifted = e.type == SDL_FINGERUP;
        }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a touch already seen as a finger
      hasMouse_ = true;
      mouse_ = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      hasMouse_ = true;
      mouse_ = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      button_ = e.type == SDL_MOUSEBUTTONDOWN;
      if (button_) pressedSinceFrame_ = true;
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float notches = std::isfinite(e.wheel.preciseY) ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      wheel_ += notches;
      break;
    }
    case SDL_KEYDOWN:
      // Key repeats are ignored, so holding the key counts as one press.
      if (e.key.repeat == 0 &&
          (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        back_ = true;
      break;
    case SDL_WINDOWEVENT:
      // With the button held, the mouse is kept so that a drag can leave the window.
      if (e.window.event == SDL_WINDOWEVENT_LEAVE && !button_) hasMouse_ = false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases that happen elsewhere never reach us.
        button_ = false;
        for (Finger& f : fingers_) f.lifted = true;
      }
      break;
    default:
      break;
  }
}

RawInput InputTranslator::next() const {
  RawInput raw;
  // A finger that went down and up since the last frame is still given once; one already reported
  // disappears as soon as it lifts.
  for (const Finger& f : fingers_)
    if (!f.lifted || !f.reported) raw.contacts.push_back({f.id, f.position});
  raw.hasMouse = hasMouse_;
  raw.mouseButton = button_ || pressedSinceFrame_;
  raw.mousePosition = mouse_;
  raw.wheel = wheel_;
  raw.backKeyPressed = back_;
  return raw;
}

RawInput InputTranslator::takeFrame() {
  RawInput raw = next();
  for (Finger& f : fingers_) f.reported = true;
  std::erase_if(fingers_, [](const Finger& f) { return f.lifted; });
  pressedSinceFrame_ = false;
  wheel_ = 0;
  back_ = false;
  return raw;
}

}  // namespace engine::backend
