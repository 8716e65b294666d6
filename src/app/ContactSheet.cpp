/*
 * Builds a contact sheet of pictures by following the links between screens, starting from the
 * main screen of each language. An update lists the languages, walks the links while a painter
 * draws whatever cannot be reused, writes the HTML page, and then deletes pictures of screens that
 * dropped out. The finished shots stay in shots_ between updates; changed() marks some of them
 * stale there, and the next walk reads those marks to decide what to submit again.
 */
#include "app/ContactSheet.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <ostream>

#include "app/ChangeFaults.h"

namespace guide {

namespace fs = std::filesystem;

namespace {

// Both the walk and the sheet start here. They must share the same root, because the sheet looks
// up with at() each screen it reaches.
const Screen kMainScreen{"main", "main"};

std::string html(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

}  // namespace

ContactSheet::ContactSheet(fs::path content, fs::path out, std::ostream& err)
    : content_(std::move(content)), out_(std::move(out)), err_(err) {}

// Directory iteration has no defined order, so the names are sorted to keep the sheet stable. A
// data folder that cannot be opened gives an empty list instead of an exception.
std::vector<std::string> ContactSheet::languages(const fs::path& content) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(content / "data", ec))
    if (entry.is_directory(ec)) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::map<ShotKey, ContactSheet::Kept> ContactSheet::walk(ShotPainter& painter,
                                                         const std::vector<std::string>& languages,
                                                         std::set<ShotKey>& drawn) {
  std::map<ShotKey, Kept> walked;
  std::set<ShotKey> reached;
  // May hold the same key several times, since many screens can link to one. Duplicates are
  // dropped when popped, by the failed insert into reached, which also ends cycles of links.
  std::deque<ShotKey> toReach;
  for (const std::string& language : languages) toReach.push_back({language, kMainScreen});
  auto follow = [&](const ShotKey& from, const Shot& shot) {
    for (const Screen& next : shot.links) toReach.push_back({from.language, next});
  };
  int inFlight = 0;
  // Each round empties the queue first, so the painter has every screen known so far before one
  // result is taken. If main links to A and B, the first round submits main alone; its result
  // queues A and B, and the second round submits both.
  for (;;) {
    while (!toReach.empty()) {
      const ShotKey key = std::move(toReach.front());
      toReach.pop_front();
      if (!reached.insert(key).second) continue;
      // A shot that failed is tried again; one kept is followed as it was.
      const auto kept = shots_.find(key);
      if (kept != shots_.end() && !kept->second.stale && (kept->second.shot.written || !kept->second.shot.hasStage)) {
        // Links are read before the shot is moved out of shots_. Entries left behind there are
        // exactly those the walk did not reuse.
        follow(key, kept->second.shot);
        walked[key] = std::move(kept->second);
      } else {
        painter.submit(key);
        ++inFlight;
      }
    }
    // The queue is empty here, so with nothing in flight no further links can turn up.
    if (inFlight == 0) return walked;
    auto [key, shot] = painter.next();
    --inFlight;
    follow(key, shot);
    drawn.insert(key);
    walked[key] = {std::move(shot), false};
  }
}

// Repeats the breadth-first walk over the finished shots instead of iterating the map, which is
// sorted by key, so the page order does not depend on when each drawing finished.
void ContactSheet::writeSheet(const std::map<ShotKey, Kept>& shots, const std::vector<std::string>& languages,
                              const std::set<ShotKey>& drawn) {
  int written = 0;
  failures_ = 0;
  std::ofstream sheet(out_ / "index.html");
  sheet << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Guide screens</title><style>"
           "body{font-family:sans-serif;margin:24px;background:#eee}figure{display:inline-block;margin:8px;"
           "text-align:center;vertical-align:top}img{width:216px;border:1px solid #999;background:#fff}"
           "figcaption{font-size:12px;max-width:216px;word-wrap:break-word}</style></head><body>\n";
  for (const std::string& language : languages) {
    sheet << "<h2>" << html(language) << "</h2>\n";
    std::deque<Screen> queue{kMainScreen};
    std::set<Screen> seen{kMainScreen};
    while (!queue.empty()) {
      const Screen screen = queue.front();
      queue.pop_front();
      const ShotKey key{language, screen};
      const Shot& shot = shots.at(key).shot;
      const bool fresh = drawn.count(key) > 0;
      // Log lines of reused shots were told by the update that drew them, so only fresh ones are
      // printed.
      if (fresh)
        for (const std::string& line : shot.log) err_ << line << '\n';
      // Links are queued before the early exits below, so screens behind one without a stage or
      // with a failed picture still appear.
      for (const Screen& next : shot.links)
        if (seen.insert(next).second) queue.push_back(next);
      if (!shot.hasStage) {
        // A screen kind this build has no stage for is listed, not failed.
        sheet << "<figure><figcaption>" << html(screen.action + " " + screen.data)
              << ": no stage</figcaption></figure>\n";
        continue;
      }
      const std::string picture = language + "/" + shotFileName(screen);
      if (!shot.written) {
        if (fresh) err_ << (out_ / picture).string() << ": " << shot.error << '\n';
        ++failures_;
        continue;
      }
      ++written;
      sheet << "<figure><a href=\"" << html(picture) << "\"><img src=\"" << html(picture)
            << "\" loading=\"lazy\"></a><figcaption>" << html(screen.action + " " + screen.data)
            << "</figcaption></figure>\n";
    }
  }
  sheet << "</body></html>\n";
  if (!updated_) err_ << "guide shots: " << written << " screens written to " << (out_ / "index.html").string() << '\n';
  else if (!drawn.empty())
    err_ << "guide shots: " << drawn.size() << " of " << written << " screens drawn again, in "
         << (out_ / "index.html").string() << '\n';
}

int ContactSheet::update(ShotPainter& painter) {
  const std::vector<std::string> languages = ContactSheet::languages(content_);
  std::error_code ec;
  for (const std::string& language : languages) fs::create_directories(out_ / language, ec);
  std::set<ShotKey> drawn;
  std::map<ShotKey, Kept> walked = walk(painter, languages, drawn);
  writeSheet(walked, languages, drawn);
  // A screen no longer reached leaves the sheet, and its picture the folder.
  for (const auto& [key, kept] : shots_)
    if (kept.shot.written && walked.count(key) == 0) fs::remove(out_ / key.language / shotFileName(key.screen), ec);
  // Replaced only after the loop above has compared the old shots with the new ones.
  shots_ = std::move(walked);
  updated_ = true;
  return static_cast<int>(drawn.size());
}

void ContactSheet::changed(const std::vector<std::string>& files, App& app) {
  for (const std::string& file : files) {
    for (const engine::ResourceId& id : engine::ResourceStore::resourcesAt(file)) {
      // Pointers into the map stay valid because nothing is inserted or erased while they are
      // held.
      std::vector<std::pair<const ShotKey*, Kept*>> concerned;
      for (auto& [key, kept] : shots_)
        if (kept.shot.uses.count(id) > 0) concerned.emplace_back(&key, &kept);
      std::optional<std::string> fault = changeFault(id, app.assets(), app.store(), content_);
      for (const auto& [key, kept] : concerned) {
        // Only texts are checked against each screen that used them; for other kinds the loop ends
        // at once. It also ends at the first fault, so one message is told per resource.
        if (fault || id.kind != engine::ResourceKind::Text) break;
        fault = screenDocumentFault(app.store(), content_, key->screen.action, key->language, key->screen.data);
      }
      if (fault) {
        err_ << "guide shots: " << *fault << '\n';  // the shots it concerns stay as they were
        continue;
      }
      // Announced only once the checks have passed, so listeners are not told of a change that was
      // rejected.
      app.store().announceChange(id);
      for (const auto& [key, kept] : concerned) kept->stale = true;
    }
  }
}

}  // namespace guide
