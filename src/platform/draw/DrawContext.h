#pragma once
#include <optional>

#include "platform/draw/Corners.h"
#include "platform/draw/DrawList.h"
#include "platform/text/TextMeasurer.h"

namespace engine {

class LoadingLook;
class PictureAvailability;

// What a visual needs to describe itself: where its object's rectangle is on screen, the clip
// in force there, the list it adds to, and the measurer layout used (so labels break where
// layout measured them).
struct DrawContext {
  DrawList& list;
  const TextMeasurer& measurer;
  Corners corners{};         // the object's rectangle on screen
  Vector2 box{0, 0};         // the rectangle's size in the object's own units
  std::optional<Rect> clip;  // for what the object draws
  Rect screen{};             // the whole drawing area
  // What a clip sets: the clip for the object's children, and whether the object's image shows
  // (a mask may use it only to clip).
  std::optional<Rect> childClip;
  bool imageShown = true;
  // What pictures show until they are there (none: nothing), which a look sets for its children,
  // and what the backend has of the pictures (none: a backend that draws each when asked).
  const LoadingLook* loading = nullptr;
  const LoadingLook* childLoading = nullptr;
  const PictureAvailability* pictures = nullptr;
  double time = 0;  // the world's, for what moves while it waits
  // Commands that go at the very end of the list (none: at once): a picture drawn last is the
  // newest the backend was asked for, the first it decodes.
  DrawList* atEnd = nullptr;

  // What of the screen the object's drawing can reach: the clip, and never past the screen.
  Rect visibleArea() const { return clip ? clip->intersect(screen) : screen; }
  // Whether a drawing within these bounds (screen pixels) would show nothing at all.
  bool hidden(const Rect& bounds) const { return !bounds.overlaps(visibleArea()); }
};

}  // namespace engine
