#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/check/GuideWalk.h"
#include "platform/io/ResourceStore.h"

namespace guide::check {

// How far each language of a guide is translated.
//
// Documents: each document name of any language, in each language present; missing and shown
// from the default language instead (the screen loader falls back to it); stale, when the
// default language's file was changed after this one; or missing in every language it could
// fall back to.
//
// Pictures, sounds and clips: of those of the content folder that a language's documents use
// (the app's own interface pictures are every language's alike and are not counted), how many
// are the language's own. A resource under a folder named after a language ("Sounds/en/...")
// belongs to that language alone; any other is a language's own when no other language's
// documents use it. The documents counted are those a visitor can reach, in their own folder: a
// screen shown from the default language counts for the default language.
enum class DocumentState { present, stale, fallsBack, missing };

std::string_view stateName(DocumentState state);

struct DocumentCoverage {
  std::string name;
  std::map<std::string, DocumentState> languages;
};

struct ResourceShare {
  std::size_t own = 0;
  std::size_t used = 0;
};

struct LanguageResources {
  ResourceShare pictures, sounds, clips;
};

struct Coverage {
  std::string defaultLanguage;
  std::vector<std::string> languages;       // the default first, then by name
  std::vector<DocumentCoverage> documents;  // by name
  std::map<std::string, LanguageResources> resources;
};

Coverage measureCoverage(const engine::ResourceStore& store, const std::filesystem::path& contentDir,
                         const std::set<std::string>& languages, const std::string& defaultLanguage,
                         const std::vector<ReadScreen>& screens);

}  // namespace guide::check
