/*
 * Puts up a timed notice made from a template. Show creates the object, keeps it inactive while it
 * fills in the values, then activates it; set-up copies those values to the template's parts, and
 * the tick or a button closes it.
 */
#include "services/Noty.h"

#include "platform/core/World.h"
#include "platform/io/ResourceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Noty::Show(const std::optional<std::string>& message, int timeInSecs, const std::string& icon, int r, int g,
                int b) {
  engine::World& world = engine::World::current();
  engine::DisplayObject& toast = world.instantiate(kTemplate);
  toast.setActive(false);  // nothing of it runs or shows while it is set up
  engine::DisplayObject& canvas = world.require("Canvas");
  engine::DisplayObject* body = canvas.findChild("body");
  toast.setParent(body != nullptr ? body : &canvas);
  Noty& noty = toast.add<Noty>();
  // These values must be in place before the activation below, because set-up reads them.
  noty.timeout = timeInSecs;
  noty.text = message;
  // An icon that is not in the store leaves image empty, and set-up then keeps the template's own
  // picture.
  if (world.store().exists(icon, engine::ResourceKind::Picture)) noty.image = icon;
  noty.color = {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 220.0f / 255.0f};
  engine::RectTransform& rect = toast.rect();
  engine::setOffsetMin(rect, {25, 120});
  engine::setOffsetMax(rect, {-25, -80});
  toast.setLocalScale({1, 1, 1});
  toast.setActive(true);
}

void Noty::setUp() {
  startTime = world().localClock();
  engine::DisplayObject& root = object();
  root.get<engine::Image>().setColor(color);
  if (image) root.child(0).get<engine::Image>().setPicture(*image);
  if (text) root.child(1).get<engine::Text>().setText(*text);
  // The listeners hold a weak reference, so a click that comes after the notice is gone finds null
  // and does nothing.
  const engine::Weak<Noty> self(this);
  for (std::size_t i : {2u, 3u})
    root.child(i).get<engine::Button>().onClick.addListener([self] {
      if (Noty* n = self.get()) n->CloseWindow();
    });
}

void Noty::tick() {
  // A timeout of 0 or less keeps the notice up until a button closes it.
  if (timeout <= 0) return;
  // With a timeout of 3 and a start at 10, the clock at 12 leaves 1 second and a frame is
  // requested for then; at exactly 13 nothing is left, but closing waits until the value is below
  // 0.
  const double left = timeout - (world().localClock() - startTime);
  if (left < 0) CloseWindow();
  else world().requestFrameIn(left);  // a loop that sleeps while nothing changes wakes to close it
}

void Noty::CloseWindow() {
  object().setActive(false);
  world().destroy(object());
}
