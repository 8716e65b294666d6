// Time of one layout pass over a vertical list whose entries each hold a picture and a
// two-line label; run at 100, 1,000 and 10,000 entries, the fit should come out linear. The same
// pass when the tree changed shape just before it. And a whole idle frame of that list scrolled
// in a masked viewport (a screenful shows): the frame's set-ups, ticks, layout and the
// description of what is drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace engine;

DisplayObject& child(DisplayObject& parent, const std::string& name) {
  DisplayObject& o = parent.addChild(name);
  if (!o.hasRect()) o.addRect();
  return o;
}

// Canvas > [viewport >] list (a column that grows with its entries) > entry > picture and label.
DisplayObject& buildList(World& world, int entries, bool masked = false) {
  DisplayObject& canvas = world.createRoot("Canvas");
  canvas.addRect();
  canvas.add<Canvas>();
  DisplayObject* holder = &canvas;
  if (masked) {
    holder = &child(canvas, "viewport");
    holder->rect() = RectTransform{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    holder->add<Mask>();
  }
  DisplayObject& list = child(*holder, "list");
  list.rect() = RectTransform{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
  auto& column = list.add<VerticalLayoutGroup>();
  column.spacing = 8;
  column.childControlWidth = column.childControlHeight = true;
  column.childForceExpandHeight = false;
  list.add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < entries; ++i) {
    DisplayObject& entry = child(list, "listItem");
    auto& row = entry.add<HorizontalLayoutGroup>();
    row.padding = {16, 16, 16, 16};
    row.spacing = 16;
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    DisplayObject& picture = child(entry, "picture");
    picture.add<Image>().picture = "pictures/entry";
    auto& size = picture.add<LayoutElement>();
    size.preferredWidth = size.preferredHeight = 160;
    DisplayObject& label = child(entry, "label");
    auto& text = label.add<Text>();
    text.text = "Entry number " + std::to_string(i) + "\nwith a <b>second</b> line";
    label.add<LayoutElement>().flexibleWidth = 1;
  }
  return list;
}

// Times one layout pass over the list, each after change(list) (which does nothing for a plain pass).
template <class Change>
void timeLayoutPasses(benchmark::State& state, Change change) {
  Log::instance().setEcho(false);
  const int entries = static_cast<int>(state.range(0));
  World world;
  world.setScreenSize({1080, 1920});
  UiSystem ui;
  DisplayObject& list = buildList(world, entries);
  ui.layout(world);
  // 192 per entry (160 and the padding) and 8 between entries.
  const float expected = static_cast<float>(entries) * 192 + static_cast<float>(entries - 1) * 8;
  if (list.localRect().size().y != expected) state.SkipWithError("the list was not laid out as expected");
  for (auto _ : state) {
    change(list);
    ui.layout(world);
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(entries);
  state.SetItemsProcessed(state.iterations() * entries);
}

void LayoutPassOverAList(benchmark::State& state) {
  timeLayoutPasses(state, [](DisplayObject&) {});
}

// The same pass when the shape of the tree changed since the last one (here an entry goes out and
// comes back in turn), so the pass walks the tree again before it lays it out.
void LayoutPassAfterAChangeOfTheTree(benchmark::State& state) {
  timeLayoutPasses(state, [](DisplayObject& list) {
    DisplayObject& toggled = list.child(list.childCount() / 2);
    toggled.setActive(!toggled.activeSelf());
  });
}

void IdleFrameOfAScrolledList(benchmark::State& state) {
  Log::instance().setEcho(false);
  const int entries = static_cast<int>(state.range(0));
  World world;
  world.setScreenSize({1080, 1920});
  UiSystem ui;
  world.addSystem(&ui);
  DisplayObject& list = buildList(world, entries, true);
  list.rect().anchoredPosition.y = static_cast<float>(entries) * 100;  // about the middle
  DrawList drawn;
  for (int i = 0; i < 3; ++i) world.frame(1.0 / 60);
  for (auto _ : state) {
    world.frame(1.0 / 60);
    drawn.clear();
    ui.collect(world, drawn);
    benchmark::DoNotOptimize(drawn.size());
  }
  state.counters["commands"] = static_cast<double>(drawn.size());
  state.SetItemsProcessed(state.iterations() * entries);
}

}  // namespace

BENCHMARK(IdleFrameOfAScrolledList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayoutPassOverAList)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayoutPassAfterAChangeOfTheTree)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
