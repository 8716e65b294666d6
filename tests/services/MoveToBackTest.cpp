#include "services/MoveToBack.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/Registration.h"

namespace {

// The names of the children of the named object, in order.
std::string order(const engine::World& w, const char* parent) {
  std::string out;
  for (const auto& c : w.require(parent).children()) out += (out.empty() ? "" : " ") + c->name();
  return out;
}

}  // namespace

TEST(MoveToBack, PutsThePoiContainerFirstAmongItsSiblingsUnlessItIsTheCanvasFirstChild) {
  guide::registerComponents();
  const struct {
    const char* canvas;   // children of "Canvas"
    const char* markers;  // children of "Markers", a root of its own
    const char* canvasAfter;
    const char* markersAfter;
  } cases[] = {
      {"<object name='Menu'/>", "<object name='Pin'/><object name='Route'/><object name='PoiContainer'/>", "Menu",
       "PoiContainer Pin Route"},
      {"<object name='Menu'/><object name='PoiContainer'/>", "<object name='Pin'/>", "PoiContainer Menu", "Pin"},
      // Absent, or inactive and so not found: nothing changes.
      {"<object name='Menu'/>", "<object name='Pin'/><object name='Route'/>", "Menu", "Pin Route"},
      {"<object name='Menu'/>", "<object name='Pin'/><object name='PoiContainer' active='false'/>", "Menu",
       "Pin PoiContainer"},
      // Already the canvas's first child: stays.
      {"<object name='PoiContainer'/><object name='Menu'/>", "<object name='Pin'/>", "PoiContainer Menu", "Pin"},
  };
  for (const auto& c : cases) {
    enginetest::TestWorld t;
    const std::string text = std::string("<stage><object name='Canvas' rect='true'>") + c.canvas +
                             "</object><object name='Markers' rect='true'>" + c.markers +
                             "</object><object name='Keeper'><MoveToBack/></object></stage>";
    t.loadStage("s", text);
    t.frames(2);
    EXPECT_EQ(order(t.world, "Canvas"), c.canvasAfter) << text;
    EXPECT_EQ(order(t.world, "Markers"), c.markersAfter) << text;
  }
}
