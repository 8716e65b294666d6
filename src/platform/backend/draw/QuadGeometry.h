#pragma once
#include "platform/backend/pictures/PixelSize.h"
#include "platform/draw/DrawList.h"

namespace engine::backend {

bool finite(const Corners& c);
// A side of a quad in whole pixels, for choosing a decode size.
int pixelsAlong(Vector2 edge);

// Whether any of the quad is drawn on the frame: its corners are numbers, its clip leaves pixels
// of the frame, and it reaches into them. What is not drawn needs no picture.
bool quadShows(const QuadCommand& quad, const Rect& frame);
// The pixels a picture quad needs: its sides on screen, or the largest size it asks for.
PixelSize pictureSizeOnScreen(const QuadCommand& quad, const PictureSource& picture);

}  // namespace engine::backend
