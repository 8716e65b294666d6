// Time from a tap on a list entry to the next screen built and laid out: the tap's two frames
// (the click asks for the stage) and the frame in which the new stage is set up, built and laid
// out. The entry opens a list of the same length, so each round leaves and builds one list of
// 10, 100 or 1,000 entries without pictures; the fit should come out linear, and 100 entries
// well under a frame (16 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/App.h"
#include "app/Registration.h"
#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"

namespace {

// A guide of one list document whose every entry opens the same list again.
class ListGuide {
 public:
  explicit ListGuide(int entries) {
    std::string pattern = (std::filesystem::temp_directory_path() / "guide-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    write("data/settings.xml", "<settings><defaultLanguage>en</defaultLanguage></settings>");
    std::string list =
        "<scene><header><title>List</title><buttons><button><icon>icons/Back</icon><action>back</action></button>"
        "<button><icon>icons/Home</icon><action>main</action><data>main</data></button></buttons></header>"
        "<footer><buttons/></footer><body><list>";
    for (int i = 0; i < entries; ++i)
      list += "<listItem><text>Entry " + std::to_string(i) + "~its second line</text><action>list</action><data>list</data></listItem>";
    list += "</list></body></scene>";
    write("data/en/list.xml", list);
  }
  ~ListGuide() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ListGuide(const ListGuide&) = delete;
  ListGuide& operator=(const ListGuide&) = delete;
  const std::filesystem::path& root() const { return root_; }

 private:
  void write(const std::string& relative, const std::string& text) const {
    const auto p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  std::filesystem::path root_;
};

void TapOnAListEntryToTheNextScreenLaidOut(benchmark::State& state) {
  engine::Log::instance().setEcho(false);
  const int entries = static_cast<int>(state.range(0));
  ListGuide guide(entries);
  guide::resetProcessState();
  LoadData::action = "list";
  LoadData::data = "list";
  guide::AppOptions options;
  options.content = guide.root();
  options.preferences = guide.root() / "preferences";
  options.firstStage = "list";
  guide::App app(options);
  app.start();
  app.frame();
  app.frame();
  engine::World& world = app.world();
  const auto built = [&] {
    const engine::DisplayObject* list = world.find("List");
    return list != nullptr && list->childCount() == static_cast<std::size_t>(entries);
  };
  if (!built()) state.SkipWithError("the first list was not built");

  for (auto _ : state) {
    Assets::Scripts::Undo::stack.clear();  // each round pushes the list it leaves
    engine::RawInput down;
    down.contacts.push_back({0, world.require("listItem").worldRect().center()});
    app.frame(down);
    app.frame();  // release: the click asks for the stage, loaded at the end of the frame
    app.frame();  // set-up: the loader builds the list, then the layout pass places it
    // The tap went through (the list left is in the history) and the new list is complete.
    if (Assets::Scripts::Undo::stack.size() != 1 || !built()) {
      state.SkipWithError("the next list was not built");
      break;
    }
  }
  state.SetComplexityN(entries);
  state.SetItemsProcessed(state.iterations() * entries);
}

}  // namespace

BENCHMARK(TapOnAListEntryToTheNextScreenLaidOut)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
