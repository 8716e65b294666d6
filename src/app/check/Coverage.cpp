/*
 * Measures how far each language of a guide is translated, from its files and from the screens the
 * walk has read. Documents are matched by name across the languages, and file times tell a
 * translation that is older than its original. Resources take two passes: the first gathers which
 * languages use each picture, sound or clip, the second credits each one to its users, because
 * whether it is a language's own can depend on the full set of them.
 */
#include "app/check/Coverage.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/check/ResourceCatalog.h"

namespace guide::check {

namespace fs = std::filesystem;

namespace {

// Files written in one go (a checkout, a generator's run) are apart by less than this; a change to
// the default language's document after its translation was written is not.
constexpr auto kSameWriting = std::chrono::minutes(1);

// Also half of the key under which uses are gathered, so a picture and a sound of the same path
// count apart.
enum class Counted { picture, sound, clip };

struct Use {
  Counted kind;
  std::string path;
};

// Pictures are listed by the walk itself; sounds and clips are known only by the links that open
// them.
std::vector<Use> usesOf(const ScreenUses& uses) {
  std::vector<Use> out;
  for (const ResourceUse& picture : uses.pictures) out.push_back({Counted::picture, picture.path});
  for (const Link& link : uses.links) {
    if (link.data.empty()) continue;
    if (link.action == "audio") out.push_back({Counted::sound, link.data});
    // Data with "://" in it is an address, not a path in the store, so it is not counted.
    if (link.action == "video" && link.data.find("://") == std::string::npos) out.push_back({Counted::clip, link.data});
  }
  return out;
}

engine::ResourceKind storeKind(Counted kind) {
  switch (kind) {
    case Counted::picture: return engine::ResourceKind::Picture;
    case Counted::sound: return engine::ResourceKind::Sound;
    case Counted::clip: return engine::ResourceKind::Clip;
  }
  return engine::ResourceKind::Picture;
}

// Compares the paths as text, without following symbolic links. Against folder "g", the file
// "g/a.png" becomes "a.png" and is inside, while "h/a.png" becomes "../h/a.png" and is not.
bool inside(const fs::path& file, const fs::path& folder) {
  const fs::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

// The language whose folder the path lies in ("Sounds/en/welcome" is en's), if any.
std::optional<std::string> languageFolder(std::string_view path, const std::set<std::string>& languages) {
  std::size_t start = 0;
  while (start < path.size()) {
    // After the last slash find() gives npos, which min() turns into the end of the path.
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end == path.size()) break;  // the last part is the file's own name
    if (const auto it = languages.find(std::string(path.substr(start, end - start))); it != languages.end()) return *it;
    start = end + 1;
  }
  return std::nullopt;
}

ResourceShare& shareOf(LanguageResources& resources, Counted kind) {
  switch (kind) {
    case Counted::picture: return resources.pictures;
    case Counted::sound: return resources.sounds;
    case Counted::clip: return resources.clips;
  }
  return resources.pictures;
}

DocumentState stateIn(const engine::ResourceStore& store, const std::string& name, const std::string& language,
                      const std::string& defaultLanguage) {
  const auto own = store.locate("data/" + language + "/" + name, engine::ResourceKind::Text);
  // The default language has no original to be measured against, so its documents are only ever
  // present or missing.
  const auto original = language == defaultLanguage
                            ? std::nullopt
                            : store.locate("data/" + defaultLanguage + "/" + name, engine::ResourceKind::Text);
  if (!own) return original ? DocumentState::fallsBack : DocumentState::missing;
  if (!original) return DocumentState::present;
  // With error codes nothing is thrown; when either time cannot be read, the document counts as
  // present, not stale.
  std::error_code ownError, originalError;
  const auto ownTime = fs::last_write_time(*own, ownError);
  const auto originalTime = fs::last_write_time(*original, originalError);
  // An original changed 30 seconds after its translation still counts as written together with it;
  // one changed five minutes after makes the translation stale.
  const bool later = !ownError && !originalError && originalTime - ownTime > kSameWriting;
  return later ? DocumentState::stale : DocumentState::present;
}

}  // namespace

std::string_view stateName(DocumentState state) {
  switch (state) {
    case DocumentState::present: return "present";
    case DocumentState::stale: return "stale";
    case DocumentState::fallsBack: return "falls back";
    case DocumentState::missing: return "missing";
  }
  return "missing";
}

Coverage measureCoverage(const engine::ResourceStore& store, const fs::path& contentDir,
                         const std::set<std::string>& languages, const std::string& defaultLanguage,
                         const std::vector<ReadScreen>& screens) {
  Coverage coverage;
  coverage.defaultLanguage = defaultLanguage;
  // The default language leads the list if the guide has it; the others follow in the set's order.
  if (languages.count(defaultLanguage) > 0) coverage.languages.push_back(defaultLanguage);
  for (const std::string& language : languages) {
    if (language != defaultLanguage) coverage.languages.push_back(language);
  }

  ResourceCatalog catalog(store);
  // The union over all languages, so a document that only a translation has gets a row too.
  std::set<std::string> names;
  for (const std::string& language : languages) {
    for (const std::string& name : catalog.paths(engine::ResourceKind::Text, "data/" + language)) names.insert(name);
  }
  for (const std::string& name : names) {
    DocumentCoverage row{name, {}};
    for (const std::string& language : coverage.languages) {
      row.languages[language] = stateIn(store, name, language, defaultLanguage);
    }
    coverage.documents.push_back(std::move(row));
  }

  // Which languages use each of the content folder's resources, and what each language uses.
  std::map<std::pair<Counted, std::string>, std::set<std::string>> users;
  for (const ReadScreen& screen : screens) {
    for (const Use& use : usesOf(screen.uses)) {
      const auto file = store.locate(use.path, storeKind(use.kind));
      // A file found outside the content folder, such as one of the app's own resources, is left
      // out. Users are a set, so a picture on ten screens of one language counts once.
      if (file && inside(*file, contentDir)) users[{use.kind, use.path}].insert(screen.language);
    }
  }
  // Creates the entry, so that a language using no resources is still in the result.
  for (const std::string& language : coverage.languages) coverage.resources[language];
  for (const auto& [resource, usedBy] : users) {
    const auto folder = languageFolder(resource.second, languages);
    for (const std::string& language : usedBy) {
      ResourceShare& share = shareOf(coverage.resources[language], resource.first);
      ++share.used;
      // A file in a language's folder is that language's own, whoever else uses it; any other file
      // is own only to a sole user. With "Sounds/en/welcome" used by en and de, both gain one in
      // used, but only en gains one in own.
      const bool own = folder ? *folder == language : usedBy.size() == 1;
      if (own) ++share.own;
    }
  }
  return coverage;
}

}  // namespace guide::check
