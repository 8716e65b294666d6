#pragma once
#include <vector>

#include "platform/backend/text/FontLibrary.h"
#include "platform/backend/text/TextLayout.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiValues.h"

namespace engine::backend {

// Glyphs for lines that the interface toolkit broke (with the font's measurer), aligned in a box
// of the given size: drawing follows the very lines that layout measured.
TextLayout placeLines(FontLibrary& fonts, const std::vector<engine::TextRun>& runs,
                      const std::vector<engine::TextLine>& lines, Vector2 box, TextAnchor alignment);

}  // namespace engine::backend
