/*
 * Builds the file name of a screen's PNG and chooses which waiting shot a painter takes next.
 */
#include "app/ShotPainter.h"

#include <cctype>

namespace guide {

std::string shotFileName(const Screen& s) {
  std::string name = s.action + "-" + s.data;
  // Data such as "a/b.xml" becomes "a_b_xml", so a slash in it cannot lead into another folder.
  for (char& c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) c = '_';
  return name + ".png";
}

std::size_t pickNext(const std::deque<ShotKey>& pending, const Screen* last, const std::set<Screen>& reserved) {
  if (last != nullptr)
    for (std::size_t i = 0; i < pending.size(); ++i)
      if (pending[i].screen == *last) return i;
  for (std::size_t i = 0; i < pending.size(); ++i)
    if (reserved.count(pending[i].screen) == 0) return i;
  return 0;
}

}  // namespace guide
