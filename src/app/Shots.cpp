#include "app/Shots.h"

#include <csignal>
#include <optional>
#include <ostream>
#include <thread>

#include "app/ContactSheet.h"
#include "app/Drawing.h"
#include "app/LocalPainter.h"
#include "app/Registration.h"
#include "app/ShotMessages.h"
#include "app/ShotWorkers.h"
#include "platform/io/FileWatcher.h"
#include "platform/io/Log.h"

namespace guide {

namespace fs = std::filesystem;

namespace {

// A drawing process: its own app and headless drawing, drawing what the parent asks for.
int serveShots(const AppOptions& options, const fs::path& out, LineChannel& parent) {
  engine::Log::instance().setEcho(false);  // the parent tells what each shot logged, in order
  try {
    resetProcessState();
    App app(options);
    std::string why;
    auto drawing = Drawing::attach(app, "headless", why);
    if (!drawing) {
      parent.send({"unable", why});
      return 1;
    }
    std::vector<std::string> ready{"ready"};
    for (std::string& line : engine::Log::instance().takeNew()) ready.push_back(std::move(line));
    if (!parent.send(ready)) return 1;
    LocalPainter painter(app, *drawing, out);
    while (auto message = parent.receive()) {
      const auto key = readDrawMessage(*message);
      if (!key || !parent.send(shotMessage(*key, painter.draw(*key)))) return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    parent.send({"unable", e.what()});
    return 1;
  }
}

}  // namespace

unsigned defaultShotJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

int runShots(const AppOptions& baseOptions, const fs::path& out, unsigned jobs, std::ostream& err) {
  if (ContactSheet::languages(baseOptions.content).empty()) {
    err << "guide shots: no languages under " << (baseOptions.content / "data").string() << '\n';
    return 1;
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  AppOptions options = baseOptions;
  options.preferencesInMemory = true;  // never the user's own
  options.watch = false;               // the sheet watches for itself
  ContactSheet sheet(baseOptions.content, out, err);
  std::optional<engine::FileWatcher> watcher;  // before the first walk, so no change goes unseen
  if (baseOptions.watch) watcher.emplace(baseOptions.content);
  if (jobs > 1) {
    // The processes are forked before this one starts an app and its threads.
    ShotWorkers workers(jobs, [&](LineChannel& parent) { return serveShots(options, out, parent); });
    if (workers.unable()) {
      err << "guide shots: no drawing here: " << *workers.unable() << '\n';
      return 1;
    }
    for (const std::string& line : workers.startLog()) err << line << '\n';
    sheet.update(workers);
    if (!watcher) return sheet.failures() == 0 ? 0 : 1;
  }
  App app(options);
  std::string why;
  auto drawing = Drawing::attach(app, "headless", why);
  if (!drawing) {
    err << "guide shots: no drawing here: " << why << '\n';
    return 1;
  }
  LocalPainter painter(app, *drawing, out);
  if (jobs <= 1) sheet.update(painter);
  if (!watcher) return sheet.failures() == 0 ? 0 : 1;
  // The video subsystem turns these signals into quit events that only a window's loop reads;
  // here nothing is left to save, so they end the process as they would have.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  err << "guide shots: watching " << baseOptions.content.string() << " for changes (Ctrl-C ends)\n";
  for (;;) {
    const std::vector<std::string> files = watcher->wait(std::chrono::seconds(1));
    if (files.empty()) continue;
    sheet.changed(files, app);
    sheet.update(painter);
  }
}

}  // namespace guide
