#pragma once
#include <set>
#include <string>
#include <string_view>

#include "app/check/DocumentView.h"
#include "app/check/Report.h"

namespace guide::check {

struct UnknownElementWalk {
  std::string file;
  // For the root and body of a screen: the kind they are read as, named in the message because
  // another kind may know the element. Empty for the settings document.
  std::string kind;
  const Reading::ClassDescription* kindRoot = nullptr;
  const Reading::ClassDescription* kindBody = nullptr;
  // Elements already reported as the misspelling of something a screen needs.
  const std::set<const Element*>* explained = nullptr;
};

// Reports, as warnings, every element that the reader would skip silently under its parent's
// class, with the known name it was probably meant as. Skipped elements are not looked into.
void reportUnknownElements(const UnknownElementWalk& walk, Node root, Report& report);

// "unknown element "x" in "parent"..." for one skipped element, with the name it was probably
// meant as, or else the other screen kinds that know it there.
std::string unknownElementMessage(std::string_view name, std::string_view parent, std::string_view kind,
                                  std::optional<std::string_view> suggestion, const std::string& knownBy = {});

}  // namespace guide::check
