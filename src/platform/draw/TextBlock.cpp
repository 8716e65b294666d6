/*
 * Gathers runs, broken into lines, into one self-contained block for drawing.
 */
#include "platform/draw/TextBlock.h"

namespace engine {

TextBlock blockOf(const std::vector<TextRun>& runs, Vector2 box, bool wrap, Vector2 alignment,
                  const TextMeasurer& measurer) {
  TextBlock block;
  block.styles.reserve(runs.size());
  // Equal styles are not merged, since pieces find theirs by run index.
  for (const TextRun& run : runs) block.styles.push_back(run.style);
  block.lines = breakLines(runs, box.x, wrap, measurer);
  block.box = box;
  block.alignment = alignment;
  return block;
}

}  // namespace engine
