/*
 * Shows a press by recolouring the images and labels of a button and its descendants, and undoes
 * it on release. Each change is recorded in tinted_ with the colour before and the colour shown;
 * release compares the latter with the present colour before restoring.
 */
#include "platform/ui/Button.h"

#include "platform/core/DisplayObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

Color darkened(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a}; }

}  // namespace

void Button::showPressed(bool pressed) {
  if (pressed) {
    // A second press without a release would darken the colours again and record the dark ones as
    // the originals.
    if (tinted_.empty()) tint(object());
    return;
  }
  for (const Tinted& t : tinted_) {
    DisplayObject* o = t.object.get();
    if (o == nullptr) continue;
    if (t.label) {
      if (auto* text = o->tryGet<Text>(); text != nullptr && text->color == t.shown) text->setColor(t.original);
    } else if (auto* image = o->tryGet<Image>(); image != nullptr && image->color == t.shown) {
      image->setColor(t.original);
    }
  }
  tinted_.clear();
}

void Button::tint(DisplayObject& o) {
  const bool own = &o == &object();
  if (!own && o.tryGet<Button>() != nullptr) return;  // another button shows its own presses
  if (auto* image = o.tryGet<Image>()) {
    // A fully transparent button image would stay invisible however much it was darkened, so it
    // takes pressedFill.
    const Color shown = own && image->color.a < pressedFill.a ? pressedFill : darkened(image->color, pressedTint);
    tinted_.push_back({o.ref(), false, image->color, shown});
    image->setColor(shown);
  }
  if (auto* text = o.tryGet<Text>()) {
    const Color shown = darkened(text->color, pressedTint);
    tinted_.push_back({o.ref(), true, text->color, shown});
    text->setColor(shown);
  }
  for (const auto& child : o.children()) tint(*child);
}

}  // namespace engine
