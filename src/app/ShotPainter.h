#pragma once
#include <compare>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/ResourceStore.h"

namespace guide {

// A screen of the guide as a tap opens it: the action and what it names.
struct Screen {
  std::string action;
  std::string data;
  friend auto operator<=>(const Screen&, const Screen&) = default;
};

// A screen as opened in one of the guide's languages.
struct ShotKey {
  std::string language;
  Screen screen;
  friend auto operator<=>(const ShotKey&, const ShotKey&) = default;
};

// What drawing one screen gave.
struct Shot {
  bool hasStage = false;              // false: this build has no stage for the action, nothing was drawn
  bool written = false;               // its PNG was written
  std::string error;                  // why it was not
  std::string language;               // the loader's, after any fallback
  std::vector<Screen> links;          // the screens its taps open
  std::set<engine::ResourceId> uses;  // whatever it read, the pictures it shows
  std::vector<std::string> log;       // the diagnostic lines its drawing wrote
};

// The PNG of a screen, in its language's folder of the sheet.
std::string shotFileName(const Screen& screen);

// Draws shots in an order of its own: each submitted key comes back once from next().
class ShotPainter {
 public:
  virtual ~ShotPainter() = default;
  virtual void submit(const ShotKey& key) = 0;
  // Waits for a shot submitted and not yet returned.
  virtual std::pair<ShotKey, Shot> next() = 0;
};

// Which waiting key a painter that last drew `last` takes: the same screen in another language
// first (its pictures are still decoded), else one whose screen no other painter has just drawn
// (reserved), else the oldest. Pending must not be empty.
std::size_t pickNext(const std::deque<ShotKey>& pending, const Screen* last, const std::set<Screen>& reserved = {});

}  // namespace guide
