// The narration bar on every kind of screen, on a small and a tall phone and a tablet: wholly on
// view above the footer, its controls taking taps over at least 48 dp, and nothing of the screen
// left under it for good.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensApp.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::DisplayObject;
using engine::Rect;
using engine::Vector2;
using screenstest::ScreensApp;

namespace {

bool within(const DisplayObject* o, const DisplayObject& area) {
  for (; o != nullptr; o = o->parent())
    if (o == &area) return true;
  return false;
}

bool draws(const DisplayObject& o) {
  if (!o.activeInHierarchy() || !o.hasRect()) return false;
  if (const auto* image = o.tryGet<engine::Image>())
    return image->color.a > 0 && (image->hasPicture() || !image->hideWithoutPicture);
  const auto* text = o.tryGet<engine::Text>();
  return text != nullptr && !text->text.empty();
}

// What is drawn within area (area included).
std::vector<const DisplayObject*> drawnWithin(ScreensApp& app, const DisplayObject& area) {
  std::vector<const DisplayObject*> out;
  for (const DisplayObject* o : app.world().everything())
    if (within(o, area) && draws(*o)) out.push_back(o);
  return out;
}

Rect extentOf(const std::vector<const DisplayObject*>& objects) {
  Rect r = objects.front()->worldRect();
  for (const DisplayObject* o : objects) {
    const Rect w = o->worldRect();
    r.min = glm::min(r.min, w.min);
    r.max = glm::max(r.max, w.max);
  }
  return r;
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Phone {
  Vector2 pixels;
  float pixelsPerDp;
};

constexpr float kEdge = 0.5f;  // rounding of the layout, in pixels

}  // namespace

TEST(NarrationBarPlace, OnEveryScreenAboveTheFooterWithTargetsOf48DpAndNoContentLeftUnderIt) {
  const struct {
    const char* action;
    const char* data;
    bool scrolls;
  } screens[] = {{"main", "main", true},          {"list", "list-long", true},        {"info", "info-long", true},
                 {"infoAlt", "infoalt", true},    {"infoFinal", "infofinal", true},   {"gallery", "gallery-five", false},
                 {"model", "model-tower", false}, {"s", "main", false}};
  const Phone phones[] = {{{720, 1280}, 2}, {{1080, 2400}, 2.625f}, {{1600, 2560}, 2}};
  for (const auto& s : screens) {
    ScreensApp app(s.action, s.data);
    LoadData::ChangeScene(std::string("audio"), std::string("Sounds/narration"));
    for (const Phone& phone : phones) {
      SCOPED_TRACE(std::string(s.action) + " at " + std::to_string(static_cast<int>(phone.pixels.x)) + "x" +
                   std::to_string(static_cast<int>(phone.pixels.y)));
      app.world().setScreenSize(phone.pixels);
      if (s.scrolls) app.run("drag \"Scroll View\" 0 30000 20\nwait 3");  // to the end of the content
      app.run("frames 2");
      DisplayObject* bar = LoadData::audioControl.get();
      ASSERT_TRUE(bar != nullptr && bar->activeInHierarchy());

      const Rect band = extentOf(drawnWithin(app, *bar));
      const Rect footer = app.at("footer").worldRect(), header = app.at("header").worldRect();
      EXPECT_GE(band.min.y, footer.max.y - kEdge) << "above the footer";
      EXPECT_LE(band.max.y, header.min.y + kEdge);
      EXPECT_GE(band.min.x, -kEdge);
      EXPECT_LE(band.max.x, phone.pixels.x + kEdge);

      // A finger anywhere within 24 dp of a control's middle reaches it: nothing covers it.
      const float reach = 24 * phone.pixelsPerDp - 1;
      for (const DisplayObject* control : {&bar->child(0), &bar->child(1)}) {
        const Vector2 middle = control->worldRect().center();
        for (const Vector2 step : {Vector2(reach, 0), Vector2(-reach, 0), Vector2(0, reach), Vector2(0, -reach)})
          EXPECT_TRUE(within(engine::pointerTargetAt(app.world(), middle + step), *control))
              << control->name() << " at " << step.x << ", " << step.y;
      }

      // Scrolled to its end, the content has come out from under the band; the words that stay
      // where they are (the gallery's caption) never lie under it.
      if (s.scrolls) {
        const Rect content = extentOf(drawnWithin(app, app.at("\"Scroll View\"/0")));
        EXPECT_GE(content.min.y, band.max.y - kEdge) << "the end of the content";
      }
      const DisplayObject* scroller = s.scrolls ? &app.at("\"Scroll View\"") : nullptr;
      for (const DisplayObject* o : app.world().everything()) {
        if (!draws(*o) || o->tryGet<engine::Text>() == nullptr || within(o, *bar) || within(o, app.at("header")) ||
            within(o, app.at("footer")) || (scroller != nullptr && within(o, *scroller)))
          continue;
        EXPECT_FALSE(overlaps(o->worldRect(), band)) << o->name() << " lies under the bar";
      }
    }
  }
}
