#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/check/CheckContext.h"
#include "app/check/ElementTree.h"
#include "app/check/NameCheck.h"
#include "app/check/ScreenUses.h"
#include "app/check/SettingsCheck.h"
#include "app/check/StageFacts.h"
#include "platform/io/ResourceStore.h"

namespace guide::check {

// A screen document as the walk read it under one kind, for the checks that follow the walk.
struct ReadScreen {
  std::string kind;
  std::string language;  // of the folder the document is in
  std::string name;      // the document's name ("old-bridge")
  std::string file;      // as reported
  const Document* document = nullptr;  // well-formed, owned by the walk
  ScreenUses uses;
};

// Walks the guide as a visitor could: from "main" in every language, along every action that
// opens a screen, reading each document as the kind of every action that names it, with the
// language fallback the screen loader makes. Reads the templates the app instantiates and every
// stage and template file of the content folder, as the app layers them over its own. Then reads
// the documents no action reaches, and the pictures in use as the app would decode them.
class GuideWalk {
 public:
  GuideWalk(CheckContext& context, SettingsFacts settings);
  void run();

  // What the walk found, for the checks after it: valid while the walk lives.
  const std::set<std::string>& languages() const { return languages_; }
  const std::vector<ReadScreen>& screens() const { return screens_; }

 private:
  struct Place {
    std::string file;
    const Element* at = nullptr;
  };
  struct Found {
    std::string language;
    std::filesystem::path file;
    bool refused = false;  // the store refuses the file (reported): the screen stops there
  };
  struct Visit {
    std::string kind;
    std::string language;
    std::filesystem::path file;
  };

  void findLanguages();
  void start(const std::string& language);
  void check(const Visit& visit);
  std::string documentName(const std::filesystem::path& file, const std::string& language) const;
  void follow(const ScreenUses& uses, const std::string& language, const std::string& file);
  void followLink(const Link& link, const std::string& language, const std::string& file);
  void checkSliderGalleries(const ScreenUses& uses, const std::string& language, const std::string& file);
  void checkUnreached();
  void checkPictures();
  void checkTemplates();
  void checkContentLayers();
  void checkLongTexts(const Element& element, const std::string& file);

  std::optional<std::filesystem::path> locateDocument(const std::string& language, const std::string& name) const;
  std::optional<Found> findDocument(const std::string& language, const std::string& name);
  std::optional<Found> resolve(const std::string& language, const std::string& name, const Place& place);
  void enqueue(const std::string& kind, const Found& found);
  bool checkResource(const std::string& path, engine::ResourceKind kind, std::string_view noun, const Place& place);
  const StageFacts* stage(const std::string& name);
  void checkStageZoomLimits(const engine::StagePlan& plan);
  // The stage or template file at a resource path as the app reads it, or none after reporting
  // why it cannot be read.
  const engine::StagePlan* dataFile(const std::string& path, engine::ResourceKind kind);
  // A file the store refuses, reported at its own path.
  void reportRefusal(const engine::ResourceLookup& lookup);
  // None, after reporting why, for a document the reader would not read whole.
  const Document* document(const std::filesystem::path& file);
  std::optional<std::size_t> galleryPictures(const std::string& language, const std::string& name);

  void error(const Place& place, std::string message);
  void warning(const Place& place, std::string message);

  CheckContext& context_;
  SettingsFacts settings_;
  NameCheck names_;
  std::set<std::string> languages_;
  std::deque<Visit> pending_;
  std::set<std::pair<std::string, std::string>> queued_;  // (file, kind)
  std::set<std::string> reached_;                          // files read under some kind
  std::set<std::string> readWithoutKind_;                  // files only a stage's own loader reads
  std::map<std::string, std::unique_ptr<Document>> documents_;  // nullptr: not read
  std::map<std::string, std::optional<StageFacts>> stages_;
  std::map<std::string, std::filesystem::path> pictures_;
  std::set<std::string> modelsRead_;
  std::set<std::string> soundsProbed_;
  std::vector<ReadScreen> screens_;
};

}  // namespace guide::check
