#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/VersionedString.h"
#include "platform/draw/TextBlock.h"
#include "platform/draw/TextWindow.h"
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

  Text() : Visual(Role::Graphic) { addRole(ComponentRole::Label); }

  VersionedString text;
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
  // Height of the lines wrapped (when wrap is on) at width. The lines broken for it are the ones
  // drawn in a box of that width, so a label is broken once while nothing changes.
  float preferredHeight(float width, const TextMeasurer& measurer) const;
  // The label as drawn in a box of that size. The same block comes back while text, style, box
  // and measurer stay the same, so the backend keeps its glyphs placed between frames.
  std::shared_ptr<const TextBlock> block(Vector2 box, const TextMeasurer& measurer) const;
  // How many times the text was broken into lines for its box: tools and tests see that steady
  // labels are not laid out again.
  std::uint64_t layouts() const { return layouts_; }

  // A text of more lines than this is drawn only where the screen and the clips show it, in
  // whole chunks of this many lines.
  static constexpr std::size_t kLinesDrawnWhole = 64;

  void describeDrawing(DrawContext& context) const override;
  void inspect(Inspection& out) const override;

 private:
  struct Wrapped;
  const Wrapped& wrapped(float width, const TextMeasurer& measurer) const;

  mutable std::vector<TextRun> runs_;
  mutable std::uint64_t parsedVersion_ = 0;
  mutable TextStyle parsedStyle_;
  mutable bool parsedRich_ = false;
  mutable bool parsed_ = false;
  mutable std::uint64_t parses_ = 0;  // tells the kept sizes and lines that the runs changed
  mutable std::uint64_t layouts_ = 0;

  struct Measured {
    std::uint64_t parses = 0;
    const TextMeasurer* measurer = nullptr;
    float value = 0;
  };
  mutable std::optional<Measured> preferredWidth_;

  // The runs broken at one width, as the block of the last box drawn at it.
  struct Wrapped {
    std::uint64_t parses = 0;
    const TextMeasurer* measurer = nullptr;
    float width = 0;
    bool wrap = false;
    Vector2 extent{0, 0};
    std::vector<float> offsets;  // see lineOffsets
    std::shared_ptr<TextBlock> block;
  };
  mutable std::optional<Wrapped> wrapped_;

  // The part of a long text last drawn.
  struct Shown {
    std::shared_ptr<const TextBlock> whole;
    LineSpan span;
    std::shared_ptr<const TextBlock> block;
  };
  mutable Shown shown_;
};

}  // namespace engine
