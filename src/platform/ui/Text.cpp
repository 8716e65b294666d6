#include "platform/ui/Text.h"

#include <limits>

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
  preferredWidth_.reset();
  preferredHeight_.reset();
  return runs_;
}

std::vector<TextLine> Text::lines(float width, const TextMeasurer& measurer) const {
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

void Text::inspect(Inspection& out) const {
  out.text = text;
  out.color = color;
}

}  // namespace engine
