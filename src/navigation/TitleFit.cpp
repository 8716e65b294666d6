/*
 * Fits the header's title between the button slots that are showing. Each late tick measures the
 * room and, when the title, the room or the measurer has changed, writes a fitted text, font size
 * and horizontal box back to the label. As the label is both input and output, shown_ tells the
 * component's own text from a new title.
 */
#include "navigation/TitleFit.h"

#include <algorithm>

#include "navigation/HeaderAndFooter.h"
#include "platform/core/Failure.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace navigation {

FittedTitle fitHeaderTitle(std::string_view title, bool richText, const engine::TextStyle& style, float minFontSize,
                           const HeaderRoom& room, const engine::TextMeasurer& measurer) {
  const float centre = room.width / 2;
  float left = room.padding, right = room.width - room.padding;
  for (const BarSpan& slot : room.usedSlots) {
    // A slot belongs to the side its middle lies on. On a bar 1000 wide with the default spacing
    // and padding, a slot from 20 to 120 sums to 140, so left moves from 48 to 140.
    if (slot.from + slot.to < room.width) left = std::max(left, slot.to + room.spacing);
    else right = std::min(right, slot.from - room.spacing);
  }
  if (!(right > left)) return {{centre, centre}, {"", style.size, true, {0, 0}}};
  // Centred on the bar, as a short title is, when it fits there as it is.
  const float half = std::min(centre - left, right - centre);
  // With left 140 and right 952 around a centre of 500, half is 360 and the box runs from 140 to
  // 860. Passing the full size as the smallest one rules out shrinking, so an ellipsis means the
  // title does not fit here.
  if (half > 0) {
    engine::FittedText asItIs = engine::fitText(title, richText, style, {2 * half, room.height}, style.size, measurer);
    if (!asItIs.ellipsized) return {{centre - half, centre + half}, std::move(asItIs)};
  }
  return {{left, right}, engine::fitText(title, richText, style, {right - left, room.height}, minFontSize, measurer)};
}

engine::Text& TitleFit::label() const { return object().get<engine::Text>(); }

void TitleFit::setUp() {
  // Taken before lateTick first writes a smaller size; read later, a shrunk title could not grow
  // back.
  largest_ = label().fontSize;
  if (object().parent() == nullptr || !object().hasRect()) throw engine::Failure("the title has no header around it");
}

HeaderRoom TitleFit::room() const {
  const engine::DisplayObject& header = *object().parent();
  const engine::Rect bar = header.localRect();
  HeaderRoom r{bar.size().x, object().localRect().size().y, {}, spacing, padding};
  const std::size_t slots = headerSlotCount(header.childCount(), world().find("CountText") != nullptr);
  for (std::size_t i = 0; i < slots; ++i) {
    const engine::DisplayObject& slot = header.child(i);
    if (&slot == &object() || !slot.activeSelf() || !slot.hasRect()) continue;
    // Slot edges are relative to the slot's pivot, so the pivot is first measured from the bar's
    // left edge.
    const float pivot = engine::pivotInParent(slot.rect(), bar).x - bar.min.x;
    const engine::Rect own = slot.localRect();
    r.usedSlots.push_back({pivot + own.min.x, pivot + own.max.x});
  }
  return r;
}

FittedTitle TitleFit::fit(std::string_view title, const engine::TextMeasurer& measurer) const {
  engine::TextStyle style = label().baseStyle();
  style.size = largest_;
  return fitHeaderTitle(title, label().richText, style, minFontSize, room(), measurer);
}

void TitleFit::lateTick() {
  const auto* ui = world().findSystem<engine::UiSystem>();
  if (ui == nullptr) return;
  engine::Text& text = label();
  // Text other than what was last shown is a new title. Without this test a shortened title would
  // be taken as the full one and its end lost.
  if (text.text != shown_) title_ = text.text;
  const HeaderRoom now = room();
  const engine::TextMeasurer& measurer = ui->textMeasurer();
  if (fitted_ && fitted_->title == title_ && fitted_->measurer == &measurer && fitted_->room == now) return;
  const FittedTitle fitted = fit(title_, measurer);
  text.fontSize = fitted.text.fontSize;
  text.setText(fitted.text.text);
  shown_ = fitted.text.text;
  engine::RectTransform& rect = object().rect();
  // With the anchors at both ends of the bar, the offsets are distances from its edges: a box
  // ending at 860 on a bar of 1000 gets -140. The vertical offsets are kept.
  rect.anchorMin.x = 0;
  rect.anchorMax.x = 1;
  engine::setOffsetMin(rect, {fitted.span.from, engine::offsetMin(rect).y});
  engine::setOffsetMax(rect, {fitted.span.to - now.width, engine::offsetMax(rect).y});
  fitted_ = Fitted{title_, now, &measurer};
}

}  // namespace navigation
