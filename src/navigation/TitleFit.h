#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/TextFit.h"

namespace engine {
class Text;
}  // namespace engine

namespace navigation {

// A stretch across the header, in its units from its left edge.
struct BarSpan {
  float from = 0;
  float to = 0;
  friend bool operator==(const BarSpan&, const BarSpan&) = default;
};

// What the title has of the header.
struct HeaderRoom {
  float width = 0;   // of the bar
  float height = 0;  // of the title's box
  std::vector<BarSpan> usedSlots;
  float spacing = 20;  // between the title and a slot
  float padding = 48;  // between the title and an end of the bar with no slot beside it
  friend bool operator==(const HeaderRoom&, const HeaderRoom&) = default;
};

struct FittedTitle {
  BarSpan span;  // where the title's box lies across the bar
  engine::FittedText text;
};

// Where the header's title shows and how: centred on the bar while it fits there at the label's
// size, else centred in all the room between the used slots, shrunk down to minFontSize and then
// cut with an ellipsis. The one rule of the bars and of `guide check`.
FittedTitle fitHeaderTitle(std::string_view title, bool richText, const engine::TextStyle& style, float minFontSize,
                           const HeaderRoom& room, const engine::TextMeasurer& measurer);

// Keeps the title on the label of its object, a child of the header, fitted by fitHeaderTitle:
// it takes what the label is given as the title and shows it fitted, in a box between the slots
// that are shown. The label's own size is the largest.
class TitleFit : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TitleFit";

  float minFontSize = 38;
  float spacing = 20;
  float padding = 48;

  // The title as given to the label, before it was fitted.
  const std::string& title() const { return title_; }
  // The title as it would show on the header now.
  FittedTitle fit(std::string_view title, const engine::TextMeasurer& measurer) const;

  void setUp() override;
  void lateTick() override;

 private:
  // What the shown title was fitted from, so it is fitted again only when that changes.
  struct Fitted {
    std::string title;
    HeaderRoom room;
    const engine::TextMeasurer* measurer = nullptr;
  };

  engine::Text& label() const;
  HeaderRoom room() const;

  float largest_ = 0;  // the label's size as the stage gave it
  std::string title_;
  std::string shown_;
  std::optional<Fitted> fitted_;
};

}  // namespace navigation
