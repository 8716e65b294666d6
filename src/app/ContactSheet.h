#pragma once
#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/Drawing.h"

namespace guide {

// The contact sheet of `guide shots`: every screen of every language, each drawn headless as a
// visitor first meets it, a PNG of each in OUT/LANGUAGE/ and OUT/index.html. Kept current: each
// shot remembers the files it was made of (whatever its screen read, the pictures it shows), and
// after a change only the shots those files concern are drawn again, with the screens that are
// new to the walk.
class ContactSheet {
 public:
  ContactSheet(App& app, Drawing& drawing, std::filesystem::path out, std::ostream& err);
  ContactSheet(const ContactSheet&) = delete;
  ContactSheet& operator=(const ContactSheet&) = delete;
  ~ContactSheet();

  // Walks the guide, draws every shot that is new or was made of a file that changed, and writes
  // the sheet. Returns how many were drawn.
  int update();
  // Files of the content folder (relative to it) changed: what keeps them forgets them, and the
  // shots they concern are drawn again by the next update. A change that does not read is told
  // to err, and the shots it concerns stay as they were.
  void changed(const std::vector<std::string>& files);
  // Screens whose PNG could not be written in the last update.
  int failures() const { return failures_; }
  // The guide's languages: the folders of its data, in order.
  static std::vector<std::string> languages(const std::filesystem::path& content);

 private:
  struct Screen {
    std::string action;
    std::string data;
    friend auto operator<=>(const Screen&, const Screen&) = default;
  };
  struct Shot {
    bool hasStage = false;
    bool written = false;
    bool stale = false;
    std::string language;  // the loader's, after any fallback
    std::vector<Screen> links;
    std::set<engine::ResourceId> uses;
  };
  using Key = std::pair<std::string, Screen>;  // language, screen

  Shot draw(const std::string& language, const Screen& screen);
  static std::string fileName(const Screen& screen);

  App& app_;
  Drawing& drawing_;
  std::filesystem::path out_;
  std::ostream& err_;
  engine::ResourceRequests requests_;
  std::map<Key, Shot> shots_;
  int failures_ = 0;
};

}  // namespace guide
