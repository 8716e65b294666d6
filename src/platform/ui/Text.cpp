#include "platform/ui/Text.h"

#include <limits>

#include "platform/draw/DrawContext.h"

namespace engine {

const std::vector<TextRun>& Text::runs() const {
  const TextStyle style = baseStyle();
  if (parsed_ && parsedVersion_ == text.version() && parsedStyle_ == style && parsedRich_ == richText) return runs_;
  runs_ = labelRuns(text, richText, style);
  parsedVersion_ = text.version();
  parsedStyle_ = style;
  parsedRich_ = richText;
  parsed_ = true;
  ++parses_;
  return runs_;
}

std::vector<BrokenLine> Text::lines(float width, const TextMeasurer& measurer) const {
  return breakLines(runs(), width, wrap, measurer);
}

float Text::preferredWidth(const TextMeasurer& measurer) const {
  const auto& r = runs();
  if (preferredWidth_ && preferredWidth_->parses == parses_ && preferredWidth_->measurer == &measurer)
    return preferredWidth_->value;
  const float value = linesExtent(breakLines(r, std::numeric_limits<float>::infinity(), false, measurer)).x;
  preferredWidth_ = Measured{parses_, &measurer, value};
  return value;
}

const Text::Wrapped& Text::wrapped(float width, const TextMeasurer& measurer) const {
  const auto& r = runs();
  if (wrapped_ && wrapped_->parses == parses_ && wrapped_->measurer == &measurer && wrapped_->wrap == wrap &&
      (wrapped_->width == width || !wrap))
    return *wrapped_;
  ++layouts_;
  auto block = std::make_shared<TextBlock>(blockOf(r, {width, 0}, wrap, {0, 0}, measurer));
  // Braced members are made in order: the block is read before it is moved.
  wrapped_ = Wrapped{parses_, &measurer, width, wrap, linesExtent(block->lines), lineOffsets(*block), std::move(block)};
  return *wrapped_;
}

float Text::preferredHeight(float width, const TextMeasurer& measurer) const {
  return wrapped(width, measurer).extent.y;
}

std::shared_ptr<const TextBlock> Text::block(Vector2 box, const TextMeasurer& measurer) const {
  const Wrapped& w = wrapped(box.x, measurer);
  const Vector2 fractions{alignmentOnAxis(alignment, 0), alignmentOnAxis(alignment, 1)};
  if (w.block->box == box && w.block->alignment == fractions) return w.block;
  // Same lines in another box. A block no one else holds is changed in place; one handed out
  // may still be in the backend's hands, so it is copied, once.
  if (w.block.use_count() > 1) wrapped_->block = std::make_shared<TextBlock>(*w.block);
  wrapped_->block->box = box;
  wrapped_->block->alignment = fractions;
  return wrapped_->block;
}

void Text::describeDrawing(DrawContext& context) const {
  if (text.empty()) return;
  TextCommand t;
  t.block = block(context.box, context.measurer);
  t.corners = context.corners;
  t.clip = context.clip;
  const std::vector<float>& offsets = wrapped_->offsets;
  // Only the chunks of lines that the screen and the clips show are handed on; a label out of
  // sight not at all.
  const auto span = linesCrossing(*t.block, offsets, t.corners, context.visibleArea(), kLinesDrawnWhole);
  if (span && span->empty()) return;
  if (t.block->lines.size() > kLinesDrawnWhole) {
    if (span && !(span->first == 0 && span->last == t.block->lines.size()) &&
        offsets[span->last] > offsets[span->first]) {
      if (shown_.whole != t.block || shown_.span != *span)
        shown_ = {t.block, *span, std::make_shared<const TextBlock>(partOf(*t.block, offsets, *span))};
      t.corners = partCorners(*t.block, offsets, *span, t.corners);
      t.block = shown_.block;
    } else {
      shown_ = {};
    }
  }
  context.list.add(std::move(t));
}

void Text::inspect(Inspection& out) const {
  out.text = text.str();
  out.color = color;
}

}  // namespace engine
