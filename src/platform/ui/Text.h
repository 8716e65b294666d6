#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/TextBlock.h"
#include "platform/draw/Visual.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/TextMeasurer.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiValues.h"

namespace engine {

// A text label. With richText its tags style the text (see parseRichText); drawing and layout
// break the runs into lines with breakLines, with the same measurer.
class Text : public Visual {
 public:
  static constexpr const char* kTypeName = "Text";

  Text() : Visual(Role::Graphic) {}

  std::string text;
  Color color{0, 0, 0, 1};
  float fontSize = 36;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = true;
  bool raycastTarget = true;

  void setText(std::string value) { text = std::move(value); }
  void setColor(Color value) { color = value; }

  TextStyle baseStyle() const { return {fontSize, color, false, false}; }
  // The styled runs of the current text, parsed again only when text or style changed.
  const std::vector<TextRun>& runs() const;
  // Lines as they show in a box of the given width.
  std::vector<BrokenLine> lines(float width, const TextMeasurer& measurer) const;
  // Width of the longest line without wrapping. Both sizes are kept until the text, its style
  // or the question changes: layout asks twice a frame.
  float preferredWidth(const TextMeasurer& measurer) const;
  // Height of the lines wrapped (when wrap is on) at width.
  float preferredHeight(float width, const TextMeasurer& measurer) const;
  // The label as drawn in a box of that size. The same block comes back while text, style, box
  // and measurer stay the same, so the backend keeps its glyphs placed between frames.
  std::shared_ptr<const TextBlock> block(Vector2 box, const TextMeasurer& measurer) const;

  void describeDrawing(DrawContext& context) const override;
  void inspect(Inspection& out) const override;

 private:
  mutable std::vector<TextRun> runs_;
  mutable std::string parsedText_;
  mutable TextStyle parsedStyle_;
  mutable bool parsedRich_ = false;
  mutable bool parsed_ = false;
  mutable std::uint64_t parses_ = 0;  // tells the drawn block that the runs changed

  struct Measured {
    const TextMeasurer* measurer = nullptr;
    float width = 0;
    bool wrap = false;
    float value = 0;
  };
  mutable std::optional<Measured> preferredWidth_;
  mutable std::optional<Measured> preferredHeight_;

  struct Drawn {
    std::uint64_t parses = 0;
    const TextMeasurer* measurer = nullptr;
    Vector2 box{0, 0};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;
    std::shared_ptr<const TextBlock> block;
  };
  mutable Drawn drawn_;
};

}  // namespace engine
