#pragma once
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/ShotPainter.h"

namespace guide {

// The contact sheet of `guide shots`: every screen of every language, each drawn headless as a
// visitor first meets it, a PNG of each in OUT/LANGUAGE/ and OUT/index.html. The walk goes
// breadth first from the main screen of each language; a painter draws the shots in whatever
// order suits it, and the sheet, the lines told and the counts come out in the walk's order
// however they were drawn. Kept current: each shot remembers the files it was made of (whatever
// its screen read, the pictures it shows), and after a change only the shots those files concern
// are drawn again, with the screens that are new to the walk.
class ContactSheet {
 public:
  ContactSheet(std::filesystem::path content, std::filesystem::path out, std::ostream& err);

  // Walks the guide, has every shot drawn that is new, failed or was made of a file that changed,
  // and writes the sheet. Returns how many were drawn.
  int update(ShotPainter& painter);
  // Files of the content folder (relative to it) changed: what the app keeps of them it forgets,
  // and the shots they concern are drawn again by the next update. A change that does not read is
  // told to err, and the shots it concerns stay as they were.
  void changed(const std::vector<std::string>& files, App& app);
  // Screens whose PNG could not be made in the last update.
  int failures() const { return failures_; }
  // The guide's languages: the folders of its data, in order.
  static std::vector<std::string> languages(const std::filesystem::path& content);

 private:
  struct Kept {
    Shot shot;
    bool stale = false;
  };
  // Every shot the walk reaches, those kept as they were and those the painter draws.
  std::map<ShotKey, Kept> walk(ShotPainter& painter, const std::vector<std::string>& languages,
                               std::set<ShotKey>& drawn);
  void writeSheet(const std::map<ShotKey, Kept>& shots, const std::vector<std::string>& languages,
                  const std::set<ShotKey>& drawn);

  std::filesystem::path content_;
  std::filesystem::path out_;
  std::ostream& err_;
  std::map<ShotKey, Kept> shots_;
  bool updated_ = false;
  int failures_ = 0;
};

}  // namespace guide
