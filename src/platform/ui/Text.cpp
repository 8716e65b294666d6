#include "platform/ui/Text.h"

#include <limits>

#include "platform/draw/DrawContext.h"

namespace engine {

const std::vector<TextRun>& Text::runs() const {
  const TextStyle style = baseStyle();
  if (parsed_ && parsedText_ == text && parsedStyle_ == style && parsedRich_ == richText) return runs_;
  if (richText) runs_ = parseRichText(text, style);
  else runs_ = text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text, style}};
  parsedText_ = text;
  parsedStyle_ = style;
  parsedRich_ = richText;
  parsed_ = true;
  ++parses_;
  preferredWidth_.reset();
  preferredHeight_.reset();
  return runs_;
}

std::vector<BrokenLine> Text::lines(float width, const TextMeasurer& measurer) const {
  return breakLines(runs(), width, wrap, measurer);
}

float Text::preferredWidth(const TextMeasurer& measurer) const {
  const auto& r = runs();
  if (preferredWidth_ && preferredWidth_->measurer == &measurer) return preferredWidth_->value;
  const float value = linesExtent(breakLines(r, std::numeric_limits<float>::infinity(), false, measurer)).x;
  preferredWidth_ = Measured{&measurer, 0, false, value};
  return value;
}

float Text::preferredHeight(float width, const TextMeasurer& measurer) const {
  const auto& r = runs();
  if (preferredHeight_ && preferredHeight_->measurer == &measurer && preferredHeight_->wrap == wrap &&
      (preferredHeight_->width == width || !wrap))
    return preferredHeight_->value;
  const float value = linesExtent(breakLines(r, width, wrap, measurer)).y;
  preferredHeight_ = Measured{&measurer, width, wrap, value};
  return value;
}

std::shared_ptr<const TextBlock> Text::block(Vector2 box, const TextMeasurer& measurer) const {
  const auto& r = runs();
  Drawn& d = drawn_;
  if (d.block && d.parses == parses_ && d.measurer == &measurer && d.box == box && d.alignment == alignment &&
      d.wrap == wrap)
    return d.block;
  const Vector2 fractions{alignmentOnAxis(alignment, 0), alignmentOnAxis(alignment, 1)};
  d = {parses_, &measurer, box, alignment, wrap,
       std::make_shared<const TextBlock>(blockOf(r, box, wrap, fractions, measurer))};
  return d.block;
}

void Text::describeDrawing(DrawContext& context) const {
  if (text.empty()) return;
  TextCommand t;
  t.block = block(context.box, context.measurer);
  t.corners = context.corners;
  t.clip = context.clip;
  context.list.add(std::move(t));
}

void Text::inspect(Inspection& out) const {
  out.text = text;
  out.color = color;
}

}  // namespace engine
