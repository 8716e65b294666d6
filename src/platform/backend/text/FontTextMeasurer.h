#pragma once
#include "platform/backend/text/FontLibrary.h"
#include "platform/text/TextMeasurer.h"

namespace engine::backend {

// The engine's measurer, answered by the real font, so layout and drawing agree.
class FontTextMeasurer : public TextMeasurer {
 public:
  explicit FontTextMeasurer(FontLibrary& fonts) : fonts_(fonts) {}
  float width(std::string_view utf8, const TextStyle& style) const override;
  float lineHeight(const TextStyle& style) const override;

 private:
  FontLibrary& fonts_;
};

}  // namespace engine::backend
