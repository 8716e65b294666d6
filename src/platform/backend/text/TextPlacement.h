#pragma once
#include "platform/backend/text/PlacedText.h"
#include "platform/backend/text/TextShaper.h"
#include "platform/draw/TextBlock.h"

namespace engine::backend {

// Shapes the pieces of a block's lines and places their glyphs, the lines aligned in the block's
// box: drawing follows the very lines that the engine broke. Text taller than the box overflows
// it the way the vertical alignment points.
PlacedText placeText(TextShaper& shaper, const TextBlock& block);

}  // namespace engine::backend
