#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/check/ResourceCatalog.h"
#include "platform/io/ResourceStore.h"

namespace guide::check {

// The names an author types that should find something: resource paths, document names, actions
// and languages. For a name that finds nothing, the clause that ends its finding ("; did you mean
// ...?", or that only capitals and small letters differ, which phones' file systems tell apart);
// for a name that finds a file only because this computer's file system ignores case, the error
// to report. Candidates are what the store's layers hold, by kind.
class NameCheck {
 public:
  explicit NameCheck(const engine::ResourceStore& store) : catalog_(store) {}

  // For "no picture \"Pictures/old-brigde\" ...".
  std::string missingResource(std::string_view path, engine::ResourceKind kind);
  // For "no document \"old-brige\" ...": the documents of the language and of its fallback.
  std::string missingDocument(std::string_view name, std::string_view language, std::string_view fallback);
  // For "the action \"galery\" names no stage ...": the stages and the actions without one.
  std::string unknownAction(std::string_view action);
  // For "language \"EN\" has no documents ...".
  std::string unknownLanguage(std::string_view language, const std::set<std::string>& languages);

  // The error for a resource the store found here, which on a phone it would not find: "Pictures/
  // Old-Bridge" for the file "Pictures/old-bridge.jpg". `what` names it ("picture \"Pictures/
  // Old-Bridge\""); `folder` is the part of the path the author does not write ("data/en/").
  std::optional<std::string> foundIgnoringCase(std::string_view path, engine::ResourceKind kind, std::string_view what,
                                               std::string_view folder = {});

  ResourceCatalog& catalog() { return catalog_; }

 private:
  ResourceCatalog catalog_;
};

// The actions that do their work without a stage of their own.
bool isStagelessAction(std::string_view action);

}  // namespace guide::check
