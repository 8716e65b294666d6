#include "app/Shots.h"

#include <optional>
#include <ostream>

#include "app/ContactSheet.h"
#include "app/Drawing.h"
#include "platform/io/FileWatcher.h"

namespace guide {

namespace fs = std::filesystem;

int runShots(const AppOptions& baseOptions, const fs::path& out, std::ostream& err) {
  if (ContactSheet::languages(baseOptions.content).empty()) {
    err << "guide shots: no languages under " << (baseOptions.content / "data").string() << '\n';
    return 1;
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  AppOptions options = baseOptions;
  options.preferences = out / "preferences";  // never the user's own
  options.watch = false;                      // the sheet watches for itself
  App app(options);
  std::string why;
  auto drawing = Drawing::attach(app, "headless", why);
  if (!drawing) {
    err << "guide shots: no drawing here: " << why << '\n';
    return 1;
  }
  ContactSheet sheet(app, *drawing, out, err);
  std::optional<engine::FileWatcher> watcher;  // before the first walk, so no change goes unseen
  if (baseOptions.watch) watcher.emplace(baseOptions.content);
  sheet.update();
  if (!watcher) return sheet.failures() == 0 ? 0 : 1;
  err << "guide shots: watching " << baseOptions.content.string() << " for changes (Ctrl-C ends)\n";
  for (;;) {
    const std::vector<std::string> files = watcher->wait(std::chrono::seconds(1));
    if (files.empty()) continue;
    sheet.changed(files);
    sheet.update();
  }
}

}  // namespace guide
