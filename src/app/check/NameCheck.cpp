/*
 * Words the hints that follow a report of a name that leads nowhere. A resource or document is
 * first looked up with case ignored, since such a match shows exactly what to correct, and only
 * then compared with the known names for a near one. Actions and languages go straight to the
 * near-name search. The hints start with "; " and are empty when nothing fits, so a caller can
 * append them to its message unconditionally; foundIgnoringCase instead gives a whole message or
 * none.
 */
#include "app/check/NameCheck.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/check/NameSuggestion.h"

namespace guide::check {

namespace {

// Actions accepted without a stage file of their name; unknownAction also offers them as
// suggestions.
constexpr std::array<std::string_view, 6> kStagelessActions{"back", "none", "audio", "exit", "language", "url"};

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string didYouMean(std::optional<std::string_view> suggestion) {
  return suggestion ? "; did you mean " + inQuotes(*suggestion) + "?" : std::string();
}

std::optional<std::string_view> nearestPath(std::string_view unknown, const std::vector<std::string>& paths) {
  // These views point into the strings of paths, which must stay unchanged while known is in use.
  const std::vector<std::string_view> known(paths.begin(), paths.end());
  return suggestPath(unknown, known);
}

// What to say of a file that the path names only when case is ignored; `folder` is the part of the
// path the author does not write.
std::string caseClause(std::string_view path, std::string_view file, engine::ResourceKind kind, std::string_view folder) {
  // The file's name as written, with the extension the store looks for.
  std::string_view extension;
  for (std::string_view candidate : engine::ResourceStore::extensions(kind)) {
    // The file's name is folded but the candidate is not, so ".PNG" is recognised by a candidate
    // ".png". If none fits, the extension stays empty and the stem is the whole file name.
    if (foldCase(file).ends_with(candidate)) extension = candidate;
  }
  const std::string_view stem = file.substr(0, file.size() - extension.size());
  // The path already agrees letter for letter, so only the extension's case can differ, and the
  // file has to change rather than the text.
  if (stem == path) {
    return "the file is " + inQuotes(file) + ", and the guide looks for the extension in small letters (" +
           std::string(extension) + "): rename the file";
  }
  // Drops the folder the author does not write: with folder "data/en/", the stem
  // "data/en/Old-Bridge" is advised as "Old-Bridge". The min keeps substr from throwing when the
  // stem is shorter than the folder.
  return "the file is " + inQuotes(file) + ", which differs only in capitals and small letters; phones tell them "
         "apart in file names, so write " + inQuotes(stem.substr(std::min(folder.size(), stem.size())));
}

}  // namespace

bool isStagelessAction(std::string_view action) {
  for (std::string_view stageless : kStagelessActions) {
    // Compared exactly, so "Back" is not accepted as "back".
    if (action == stageless) return true;
  }
  return false;
}

std::string NameCheck::missingResource(std::string_view path, engine::ResourceKind kind) {
  if (const auto file = catalog_.caseOnlyMatch(path, kind)) return "; " + caseClause(path, *file, kind, {});
  return didYouMean(nearestPath(path, catalog_.paths(kind)));
}

std::string NameCheck::missingDocument(std::string_view name, std::string_view language, std::string_view fallback) {
  std::vector<std::string_view> folders{language};
  // Skipped when both are the same language, so that one folder is not searched twice.
  if (fallback != language) folders.push_back(fallback);
  // The document's own language comes first, so its match wins over one in the fallback folder.
  for (std::string_view in : folders) {
    const std::string folder = "data/" + std::string(in) + "/";
    if (const auto file = catalog_.caseOnlyMatch(folder + std::string(name), engine::ResourceKind::Text)) {
      return "; " + caseClause(folder + std::string(name), *file, engine::ResourceKind::Text, folder);
    }
  }
  // Near names are gathered from both folders before choosing, so a close one in the fallback can
  // beat a poorer one in the first.
  std::vector<std::string> names;
  for (std::string_view in : folders) {
    const auto& documents = catalog_.paths(engine::ResourceKind::Text, "data/" + std::string(in));
    names.insert(names.end(), documents.begin(), documents.end());
  }
  return didYouMean(nearestPath(name, names));
}

std::string NameCheck::unknownAction(std::string_view action) {
  std::vector<std::string> actions = catalog_.paths(engine::ResourceKind::Stage, "stages");
  actions.insert(actions.end(), kStagelessActions.begin(), kStagelessActions.end());
  const std::vector<std::string_view> known(actions.begin(), actions.end());
  const auto meant = suggestName(action, known);
  // A name that differs only in case, such as "Back" for "back", gets the rule spelled out, as the
  // plain question would not show what is wrong.
  if (meant && foldCase(*meant) == foldCase(action)) {
    return "; actions are matched exactly, capitals and small letters too: did you mean " + inQuotes(*meant) + "?";
  }
  return didYouMean(meant);
}

std::string NameCheck::unknownLanguage(std::string_view language, const std::set<std::string>& languages) {
  const std::vector<std::string_view> known(languages.begin(), languages.end());
  return didYouMean(suggestName(language, known));
}

std::optional<std::string> NameCheck::foundIgnoringCase(std::string_view path, engine::ResourceKind kind,
                                                        std::string_view what, std::string_view folder) {
  const auto file = catalog_.caseOnlyMatch(path, kind);
  // With no such match there is nothing to report, and the caller gets no message.
  if (!file) return std::nullopt;
  return std::string(what) + " is found on this computer only because its file system ignores case; a phone's "
         "does not, and finds nothing there: " + caseClause(path, *file, kind, folder);
}

}  // namespace guide::check
