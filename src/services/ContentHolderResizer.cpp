/*
 * Adds up the children's heights, derives the holder's own height from the sum and scrolls the
 * surrounding view to its start. The tick limits how often this happens, and a refused divider
 * ends the resize before anything is changed.
 */
#include "services/ContentHolderResizer.h"

#include "platform/core/DisplayObject.h"
#include "platform/core/NumberText.h"
#include "platform/io/Log.h"
#include "platform/ui/ScrollRect.h"

namespace {

// Starts at the holder itself and takes the nearest scroll view going up. Resize calls it last, so
// the new height is already set when this throws.
engine::ScrollRect& scrollViewAround(engine::DisplayObject& holder) {
  for (engine::DisplayObject* o = &holder; o != nullptr; o = o->parent())
    if (auto* view = o->tryGet<engine::ScrollRect>()) return *view;
  throw engine::Failure("no scroll view on '" + holder.name() + "' or above it");
}

}  // namespace

void ContentHolderResizer::tick() {
  if (done >= kResizes) return;
  // Counted before the resize, so a holder whose resize fails still stops after ten ticks.
  ++done;
  Resize();
}

void ContentHolderResizer::Resize() {
  engine::DisplayObject& holder = object();
  engine::RectTransform& own = holder.rect();
  if (!acceptsDivider(divider)) {
    // The tick comes back here up to ten times; the flag keeps the refusal to one log line.
    if (!refusalLogged_)
      engine::log(describe() + ": divider 0 is refused, the height stays " + engine::generalNumber(own.sizeDelta.y));
    refusalLogged_ = true;
    return;
  }
  double sum = 0;
  for (const auto& child : holder.children()) {
    const engine::Vector2 size = child->rect().sizeDelta;
    engine::log(child->name() + " > " + engine::generalNumber(size.x) + "x" + engine::generalNumber(size.y));
    sum += static_cast<double>(child->localRect().size().y);
  }
  engine::log("Suma: " + engine::generalNumber(sum));
  engine::log("Stari: " + engine::generalNumber(own.sizeDelta.y));
  // Children of 900 in total give (900 - 200 + 20) / 1 = 720 with the defaults. The sum is a
  // double, so the integer divider cuts off no fraction.
  own.sizeDelta.y = static_cast<float>((sum - menupad + 2.0 * padding) / divider);
  engine::log("Novi: " + engine::generalNumber(own.sizeDelta.y));
  scrollViewAround(holder).setNormalizedPosition({0, 1});
}
