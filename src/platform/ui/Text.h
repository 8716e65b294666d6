#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiValues.h"

namespace engine {

// A text label. With richText its tags style the text (see parseRichText); the drawing breaks
// the runs into lines with breakLines, as layout measures them.
class Text : public Component {
 public:
  static constexpr const char* kTypeName = "Text";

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
  std::vector<TextLine> lines(float width, const TextMeasurer& measurer) const;
  // Width of the longest line without wrapping. Both sizes are kept until the text, its style
  // or the question changes: layout asks twice a frame.
  float preferredWidth(const TextMeasurer& measurer) const;
  // Height of the lines wrapped (when wrap is on) at width.
  float preferredHeight(float width, const TextMeasurer& measurer) const;

  void inspect(Inspection& out) const override;

 private:
  mutable std::vector<TextRun> runs_;
  mutable std::string parsedText_;
  mutable TextStyle parsedStyle_;
  mutable bool parsedRich_ = false;
  mutable bool parsed_ = false;

  struct Measured {
    const TextMeasurer* measurer = nullptr;
    float width = 0;
    bool wrap = false;
    float value = 0;
  };
  mutable std::optional<Measured> preferredWidth_;
  mutable std::optional<Measured> preferredHeight_;
};

}  // namespace engine
