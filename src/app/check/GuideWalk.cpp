/*
 * Checks a guide by following it as a visitor would, from each language's "main" document through
 * every action that opens another. A queue holds the documents still to check; checking one
 * reports its faults and may enqueue more, until none are left. Along the way the walk records
 * which documents, pictures, sounds and models it met, so that shared ones are examined once and
 * the closing passes can judge unreached documents and picture files. Parsed documents and stages
 * are cached with their failures, which keeps a broken file from being reported at every link to
 * it.
 */
#include "app/check/GuideWalk.h"

#include <algorithm>
#include <functional>

#include "app/check/ClipCheck.h"
#include "app/check/ModelCheck.h"
#include "app/check/NameCheck.h"
#include "app/check/ScreenCheck.h"
#include "app/check/SoundCheck.h"
#include "documents/DocumentReader.h"
#include "media/VideoSource.h"
#include "platform/backend/pictures/PictureHeader.h"
#include "platform/core/Failure.h"
#include "platform/core/Value.h"
#include "platform/io/DataFileError.h"
#include "platform/io/RegularFile.h"
#include "screens/Templates.h"
#include "screens/ZoomLimits.h"

namespace guide::check {

namespace fs = std::filesystem;
namespace Entities = Assets::Scripts::Entities;

namespace {

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string extensionList(engine::ResourceKind kind) {
  std::string out;
  for (std::string_view extension : engine::ResourceStore::extensions(kind)) {
    if (!out.empty()) out += ", ";
    out += extension;
  }
  return out;
}

// Makes different spellings of a path one key, so "data/en/../en/main.xml" and "data/en/main.xml"
// match. It works on the text of the path alone and does not resolve symbolic links.
std::string normalKey(const fs::path& file) { return file.lexically_normal().generic_string(); }

// Larger than any screen shows, even zoomed in the gallery.
constexpr std::uint32_t kLongestUsefulSide = 4096;

// A text longer than this makes a page slow to open and to scroll on a phone.
constexpr std::size_t kLongestText = 100'000;

// Looks at the object's own components only, not at those of its children.
bool hasComponent(const engine::ObjectPlan& object, std::string_view type) {
  return std::any_of(object.components.begin(), object.components.end(),
                     [&](const engine::ComponentPlan& c) { return c.type == type; });
}

// Every pinch component of a stage, wherever it is.
void forEachComponent(const engine::ObjectPlan& object, std::string_view type,
                      const std::function<void(const engine::ComponentPlan&)>& visit) {
  // Visits the object's own components first, then goes down into each child in order.
  for (const auto& component : object.components)
    if (component.type == type) visit(component);
  for (const auto& child : object.children) forEachComponent(*child, type, visit);
}

}  // namespace

GuideWalk::GuideWalk(CheckContext& context, SettingsFacts settings)
    : context_(context), settings_(std::move(settings)), names_(context.store()) {}

// The order matters: the languages must be known before anything is looked up in them, and the
// last two passes read what the walk has gathered.
void GuideWalk::run() {
  findLanguages();
  if (!context_.assets().hasStage("main")) {
    context_.report().error("stages/main.stage", 0, 0,
                            "no stage \"main\" in the guide or the app: the guide starts on it");
  }
  if (languages_.empty()) {
    context_.report().error("data", 0, 0, "no language folders (data/<language>/) with screen documents");
  } else if (languages_.count(settings_.fallbackLanguage) == 0) {
    context_.report().error(settings_.file, settings_.line, settings_.column,
                            "the default language " + inQuotes(settings_.fallbackLanguage) +
                                " has no documents (no folder data/" + settings_.fallbackLanguage +
                                "/): the guide has nothing to fall back to");
  }
  checkTemplates();
  checkContentLayers();
  for (const std::string& language : languages_) start(language);
  // check() may add to the queue, so this runs until no link leads to anything new. The visit is
  // copied because pop_front destroys the queue's own.
  while (!pending_.empty()) {
    const Visit visit = pending_.front();
    pending_.pop_front();
    check(visit);
  }
  // Needs the complete reached_ and readWithoutKind_; run any earlier, it would warn of documents
  // the walk had yet to open.
  checkUnreached();
  checkPictures();
}

void GuideWalk::findLanguages() {
  for (const fs::path& root : context_.store().roots()) {
    std::error_code ec;
    // A root without a data folder just sets ec and adds nothing. A language found under several
    // roots is entered once, as languages_ is a set.
    for (fs::directory_iterator it(root / "data", ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_directory(ec)) languages_.insert(it->path().filename().string());
    }
  }
}

void GuideWalk::start(const std::string& language) {
  const std::string folder = "data/" + language;
  if (auto found = findDocument(language, "main")) {
    // findDocument has already reported the refusal, so a second message about a missing home
    // screen would mislead.
    if (found->refused) return;
    if (found->language != language) {
      context_.report().warning(folder, 0, 0,
                                "no \"main\" document in " + language + ": the guide falls back to " + found->language);
    }
    enqueue("main", *found);
    return;
  }
  context_.report().error(folder, 0, 0, "no \"main\" document in " + language + " or in the fallback language " +
                                            settings_.fallbackLanguage + ": the guide has no home screen");
}

// Only asks whether the document is there: unlike findDocument it reports nothing and does not
// fall back.
std::optional<fs::path> GuideWalk::locateDocument(const std::string& language, const std::string& name) const {
  return context_.store().locate("data/" + language + "/" + name, engine::ResourceKind::Text);
}

std::optional<GuideWalk::Found> GuideWalk::findDocument(const std::string& language, const std::string& name) {
  // As the screen loader does: a refused file stops there, only a missing one falls back.
  const auto look = [&](const std::string& in) -> std::optional<Found> {
    const auto lookup = context_.store().find("data/" + in + "/" + name, engine::ResourceKind::Text);
    if (lookup.refused) {
      reportRefusal(lookup);
      return Found{in, *lookup.refused, true};
    }
    if (lookup.file) return Found{in, *lookup.file, false};
    return std::nullopt;
  };
  // A refused file also comes back as a Found, which ends the search here. Callers must therefore
  // test refused before they use the file.
  if (auto found = look(language)) return found;
  const std::string& fallback = settings_.fallbackLanguage;
  // When the language is itself the fallback, a second look would only repeat the first.
  if (fallback != language) return look(fallback);
  return std::nullopt;
}

// Finds the document a link names and reports at the link whatever is wrong with it. An empty
// result means that there is nothing to open and that the reason has been reported; a document
// found only in the fallback language is a warning and is still returned.
std::optional<GuideWalk::Found> GuideWalk::resolve(const std::string& language, const std::string& name,
                                                   const Place& place) {
  // Tested before the store is asked for the file, since the name comes from the content and could
  // hold parts such as "..".
  if (!engine::ResourceStore::isSafePath("data/" + language + "/" + name)) {
    error(place, "document name " + inQuotes(name) + " is refused: it leaves the guide's folders");
    return std::nullopt;
  }
  auto found = findDocument(language, name);
  if (found) {
    if (found->refused) return std::nullopt;
    const std::string folder = "data/" + found->language + "/";
    // The spelling is compared in the folder where the document was found, which after a fallback
    // is not the asking language's.
    if (auto wrongCase = names_.foundIgnoringCase(folder + name, engine::ResourceKind::Text, "document " + inQuotes(name), folder)) {
      error(place, std::move(*wrongCase));
      return std::nullopt;
    }
    if (found->language != language) {
      warning(place, "document " + inQuotes(name) + " is missing in " + language + ": the guide falls back to " +
                         found->language + " and stays in " + found->language);
    }
    return found;
  }
  std::string elsewhere;
  // Lists the other languages that have the document, as in "de, fr", so that the message can tell
  // a missing translation from a wrong name.
  for (const std::string& other : languages_) {
    if (other != language && locateDocument(other, name)) elsewhere += (elsewhere.empty() ? "" : ", ") + other;
  }
  if (elsewhere.empty()) {
    error(place, "no document " + inQuotes(name) + " in any language" +
                     names_.missingDocument(name, language, settings_.fallbackLanguage));
  } else {
    std::string message = "no document " + inQuotes(name) + " in " + language;
    if (settings_.fallbackLanguage != language) message += " or in the fallback language " + settings_.fallbackLanguage;
    error(place, message + "; it is only in " + elsewhere);
  }
  return std::nullopt;
}

void GuideWalk::enqueue(const std::string& kind, const Found& found) {
  // The key is the file together with the kind: a document opened by two actions is checked once
  // as each, while links that lead in a circle add nothing and the walk ends.
  if (!queued_.emplace(normalKey(found.file), kind).second) return;
  pending_.push_back(Visit{kind, found.language, found.file});
}

// Reads and parses a file on first use and keeps the result, even a null one, so a file that
// cannot be read is reported once however often it is asked for. A document with an XML error is
// not null; callers must look at its error().
const Document* GuideWalk::document(const fs::path& file) {
  const std::string key = normalKey(file);
  auto it = documents_.find(key);
  if (it == documents_.end()) {
    engine::FileBytes read =
        engine::readRegularFile(file, engine::ResourceStore::largestFile(engine::ResourceKind::Text));
    std::unique_ptr<Document> parsed;
    const std::string shown = context_.displayPath(file);
    if (!read.bytes) {
      context_.refuse(file, read.why);
    } else if (const auto tooLarge = Entities::checkDocumentSize(*read.bytes)) {
      context_.report().error(shown, 0, 0, tooLarge->message);
    } else {
      parsed = std::make_unique<Document>(std::move(*read.bytes));
    }
    it = documents_.emplace(key, std::move(parsed)).first;
  }
  return it->second.get();
}

void GuideWalk::reportRefusal(const engine::ResourceLookup& lookup) {
  context_.refuse(*lookup.refused, lookup.why);
}

// Returns null when the file is refused, missing or unreadable. Only the missing case goes
// unreported, because what it means depends on the caller.
const engine::StagePlan* GuideWalk::dataFile(const std::string& path, engine::ResourceKind kind) {
  const auto lookup = context_.store().find(path, kind);
  if (lookup.refused) {
    reportRefusal(lookup);
    return nullptr;
  }
  if (!lookup.file) return nullptr;
  const bool isStage = kind == engine::ResourceKind::Stage;
  // Stages are asked for by bare name and templates by their whole path: "stages/main" becomes
  // "main".
  const std::string name = isStage ? path.substr(std::string_view("stages/").size()) : path;
  const std::string what = (isStage ? "the stage " : "the template ") + inQuotes(name) + " cannot be read: ";
  try {
    // Loading throws on a faulty file. DataFileError must be caught first, as it alone carries the
    // file, line and column; any other exception is reported for the file as a whole.
    return isStage ? &context_.assets().stage(name) : &context_.assets().templateAt(path);
  } catch (const engine::DataFileError& e) {
    context_.report().error(context_.displayPath(e.file), e.line, e.column, what + e.message);
  } catch (const std::exception& e) {
    context_.report().error(context_.displayPath(*lookup.file), 0, 0, what + e.what());
  }
  return nullptr;
}

const StageFacts* GuideWalk::stage(const std::string& name) {
  auto it = stages_.find(name);
  if (it == stages_.end()) {
    std::optional<StageFacts> facts;
    if (const engine::StagePlan* plan = dataFile("stages/" + name, engine::ResourceKind::Stage)) {
      facts = stageFacts(name, *plan);
      checkStageZoomLimits(*plan);
    }
    // A failed stage is stored as an empty optional, so later links to it get null without reading
    // it or reporting it again.
    it = stages_.emplace(name, std::move(facts)).first;
  }
  return it->second ? &*it->second : nullptr;
}

void GuideWalk::checkStageZoomLimits(const engine::StagePlan& plan) {
  const std::string file = context_.displayPath(plan.file);
  for (const auto& root : plan.roots) {
    forEachComponent(*root, "PinchZoom", [&](const engine::ComponentPlan& pinch) {
      for (const auto& [field, text] : pinch.fields) {
        // Of all the component's fields only the two limits are examined here.
        if (field != "maxZoom" && field != "minZoom") continue;
        const auto number = engine::parseFloat(text);
        if (!number) continue;  // the stage is refused for it
        if (const auto refusal = screens::zoomLimitRefusal(*number)) {
          context_.report().error(file, pinch.line, 0, "the PinchZoom's \"" + field + "\" " + *refusal +
                                                           "; the pinch uses its default instead");
        }
      }
    });
  }
}

void GuideWalk::check(const Visit& visit) {
  const std::string file = context_.displayPath(visit.file);
  // Marked before reading, so a document that turns out to be broken is not reported a second time
  // as unreached.
  reached_.insert(normalKey(visit.file));
  const Document* read = document(visit.file);
  if (read == nullptr) return;
  const Document& parsed = *read;
  if (const auto& xmlError = parsed.error()) {
    context_.report().error(file, xmlError->line, xmlError->column, engine::xml::describe(*xmlError));
    return;
  }
  // The kind is the name of the action that led here and also that of the stage; stage() gives
  // null if that stage cannot be used, and the document is checked all the same.
  const ScreenDocument screen{parsed, file, visit.kind, stage(visit.kind), settings_.background};
  const ScreenUses uses = checkScreen(screen, context_.report());
  if (parsed.root() != nullptr) checkLongTexts(*parsed.root(), file);
  // Keeps a pointer to the parsed document, which documents_ owns, so entries must not be removed
  // from that cache while screens_ is in use.
  screens_.push_back(ReadScreen{visit.kind, visit.language, documentName(visit.file, visit.language), file, &parsed, uses});
  follow(uses, visit.language, file);
}

// Gives the name by which actions call the file, with subfolders and without extension: under a
// root's data/en, "rooms/hall.xml" becomes "rooms/hall".
std::string GuideWalk::documentName(const fs::path& file, const std::string& language) const {
  for (const fs::path& root : context_.store().roots()) {
    const fs::path relative = file.lexically_normal().lexically_relative((root / "data" / language).lexically_normal());
    // A relative path that is empty or starts with ".." means the file is not under this root, so
    // the next one is tried. If none fits, the bare file name without extension is used.
    if (!relative.empty() && *relative.begin() != "..") return (relative.parent_path() / relative.stem()).generic_string();
  }
  return file.stem().string();
}

// Checks everything a screen uses, then follows its links, which is how new documents get into the
// queue.
void GuideWalk::follow(const ScreenUses& uses, const std::string& language, const std::string& file) {
  for (const ResourceUse& picture : uses.pictures) {
    checkResource(picture.path, engine::ResourceKind::Picture, "picture", Place{file, picture.at});
  }
  // The path is checked at every use, so each wrong reference is reported where it stands, but the
  // model itself is examined only the first time. The insert comes last in the condition so that a
  // path that failed is not marked as read.
  for (const ResourceUse& model : uses.models)
    if (checkResource(model.path, engine::ResourceKind::Model, "model", Place{file, model.at}) &&
        modelsRead_.insert(model.path).second)
      checkModel(context_, model.path);
  for (const Link& link : uses.links) followLink(link, language, file);
  checkSliderGalleries(uses, language, file);
}

// Each kind of action gives its data another meaning: a sound path, a language, a document name or
// a clip path. Actions that need no stage are dealt with first and return before the stage lookup.
void GuideWalk::followLink(const Link& link, const std::string& language, const std::string& file) {
  const std::string& action = link.action;
  const Place actionPlace{file, link.actionAt};
  // Without a data element, faults of the data are shown at the element that owns the link.
  const Place dataPlace{file, link.dataAt != nullptr ? link.dataAt : link.owner};
  if (action == "audio") {
    if (link.data.empty()) {
      error(dataPlace, "the action \"audio\" needs data: the path of its sound");
    } else {
      if (checkResource(link.data, engine::ResourceKind::Sound, "sound", dataPlace) &&
          soundsProbed_.insert(link.data).second)
        checkSound(context_, link.data);
    }
    return;
  }
  if (action == "language") {
    // Only a warning, since each screen can still be shown from the default language.
    if (languages_.count(link.data) == 0) {
      warning(dataPlace, "language " + inQuotes(link.data) + " has no documents: every screen would fall back to " +
                             settings_.fallbackLanguage + names_.unknownLanguage(link.data, languages_));
    }
    return;
  }
  if (isStagelessAction(action)) return;

  const StageFacts* facts = nullptr;
  // An action without a stage is reported, but the document it names is still resolved below, so
  // faults there come out in the same run. With a stage spelt in the wrong case the link ends
  // here.
  if (!context_.assets().hasStage(action)) {
    error(actionPlace, "the action " + inQuotes(action) + " names no stage: there is no stages/" + action +
                           ".stage in the guide or the app" + names_.unknownAction(action));
  } else if (auto wrongCase = names_.foundIgnoringCase("stages/" + action, engine::ResourceKind::Stage,
                                                       "the stage of the action " + inQuotes(action), "stages/")) {
    error(actionPlace, std::move(*wrongCase));
    return;
  } else {
    facts = stage(action);  // a stage that cannot be read is reported once, at the stage
  }
  if (Entities::isSceneAction(action)) {
    std::string name = link.data;
    if (name.empty()) {
      // Only "main" may leave out its document name, which then stands for the main document.
      if (action != "main") {
        error(dataPlace, "the action " + inQuotes(action) +
                             " needs data: the name of its document (without it the stage shows the main document)");
        return;
      }
      name = "main";
    }
    // The action becomes the kind of the visit and decides how the document is checked. The
    // language passed on is that of the document found, so after a fallback its own links are
    // looked up in the fallback language.
    if (auto found = resolve(language, name, dataPlace)) enqueue(action, *found);
    return;
  }
  if (facts != nullptr && facts->loader && !link.data.empty()) {
    // A stage of its own with a screen loader: the loader reads the document the data names and
    // builds no screen of it (without data it hands over to the main screen).
    if (auto found = resolve(language, link.data, dataPlace)) readWithoutKind_.insert(normalKey(found->file));
    return;
  }
  if (action == "video") {
    // Web addresses are let through first; any other "://" is rejected below instead of being
    // searched for as a clip.
    if (media::isWebVideo(link.data)) return;  // played from the web
    if (link.data.empty()) {
      error(dataPlace, "the action \"video\" needs data: a clip path or an http:// or https:// address");
    } else if (link.data.find("://") != std::string::npos) {
      error(dataPlace, inQuotes(link.data) + " is not played from the web: only an address with \"http://\" or "
                                           "\"https://\" is, anything else is taken as a clip path");
    } else {
      if (checkResource(link.data, engine::ResourceKind::Clip, "clip", dataPlace)) checkClip(context_, link.data);
    }
  }
}

// Counts the pictures a gallery document lists. An empty result means that no count could be had,
// and callers then skip their comparison.
std::optional<std::size_t> GuideWalk::galleryPictures(const std::string& language, const std::string& name) {
  if (!engine::ResourceStore::isSafePath("data/" + language + "/" + name)) return std::nullopt;
  const auto found = findDocument(language, name);
  if (!found || found->refused) return std::nullopt;
  const Document* parsed = document(found->file);
  if (parsed == nullptr) return std::nullopt;
  return galleryPictureCount(*parsed);
}

void GuideWalk::checkSliderGalleries(const ScreenUses& uses, const std::string& language, const std::string& file) {
  if (uses.slider) {
    const SliderUse& slider = *uses.slider;
    for (const std::string& gallery : slider.galleries) {
      const auto pictures = galleryPictures(language, gallery);
      // An equal count is what is wanted, and an unknown one gives nothing to compare.
      if (!pictures || *pictures == slider.pictures) continue;
      const std::string message = "the slider shows " + std::to_string(slider.pictures) + " pictures but its gallery " +
                                  inQuotes(gallery) + " lists " + std::to_string(*pictures);
      // A slider of 5 with a gallery of 3 is an error, as pictures 4 and 5 have nothing to open; a
      // slider of 3 with a gallery of 5 is only a warning.
      if (*pictures < slider.pictures) {
        error(Place{file, slider.images}, message + ": its last pictures open the gallery past its end");
      } else {
        warning(Place{file, slider.images}, message + ": the gallery does not show the slider's pictures");
      }
    }
  }
  for (const ParagraphGalleryUse& paragraph : uses.paragraphGalleries) {
    if (paragraph.gallery.empty()) continue;
    const auto pictures = galleryPictures(language, paragraph.gallery);
    if (!pictures) continue;
    // With 4 pictures, 0 to 3 are accepted, while -1 and 4 are errors. The sign is tested before
    // the cast, which would turn a negative index into a huge one. An empty gallery accepts no
    // index.
    if (paragraph.index < 0 || static_cast<std::size_t>(paragraph.index) >= *pictures) {
      error(Place{file, paragraph.indexAt}, "\"index\" " + std::to_string(paragraph.index) +
                                                " is not a picture of the gallery " + inQuotes(paragraph.gallery) +
                                                ", which lists " + std::to_string(*pictures) + " (0 is the first)");
    }
  }
}

// Returns true only if the resource exists under exactly this spelling, so callers can go on to
// examine it. Each failure has been reported by then: a bad path at the place of use, a refused
// file at the file.
bool GuideWalk::checkResource(const std::string& path, engine::ResourceKind kind, std::string_view noun,
                              const Place& place) {
  if (!engine::ResourceStore::isSafePath(path)) {
    error(place, std::string(noun) + " path " + inQuotes(path) + " is refused: it leaves the guide's folders");
    return false;
  }
  const auto lookup = context_.store().find(path, kind);
  if (lookup.refused) {
    reportRefusal(lookup);
    return false;
  }
  const auto& file = lookup.file;
  if (!file) {
    error(place, "no " + std::string(noun) + " " + inQuotes(path) + " in the guide or the app (looked for " +
                     extensionList(kind) + ")" + names_.missingResource(path, kind));
    return false;
  }
  if (auto wrongCase = names_.foundIgnoringCase(path, kind, std::string(noun) + " " + inQuotes(path))) {
    error(place, std::move(*wrongCase));
    return false;
  }
  // Pictures are only collected here, one entry per file however many screens show it, and
  // checkPictures opens them later.
  if (kind == engine::ResourceKind::Picture) pictures_.emplace(normalKey(*file), *file);
  return true;
}

void GuideWalk::checkUnreached() {
  // Documents that no action opens are never seen; they can still be broken, and without a kind
  // only the XML is checked.
  std::error_code ec;
  for (const std::string& language : languages_) {
    const fs::path folder = context_.contentDir() / "data" / language;
    // Directory order is unspecified; the set sorts the files, which keeps the report in the same
    // order from run to run.
    std::set<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() == ".xml") files.insert(it->path());
    }
    for (const fs::path& file : files) {
      if (reached_.count(normalKey(file)) > 0) continue;
      // Read as the store reads it: what it refuses is reported and not opened.
      const auto lookup =
          context_.store().find("data/" + language + "/" + file.stem().string(), engine::ResourceKind::Text);
      // The lookup is by name without extension and may settle on another file. A refusal is
      // reported only if it concerns this very file.
      if (lookup.refused && normalKey(*lookup.refused) == normalKey(file)) reportRefusal(lookup);
      // Skips a file that the store would not pick for its name, since the guide would not read it
      // either.
      if (!lookup.file || normalKey(*lookup.file) != normalKey(file)) continue;
      const Document* parsed = document(file);
      if (parsed == nullptr) continue;
      const std::string shown = context_.displayPath(file);
      if (const auto& xmlError = parsed->error()) {
        context_.report().error(shown, xmlError->line, xmlError->column, engine::xml::describe(*xmlError));
      } else if (parsed->root() != nullptr && parsed->root()->name != "scene") {
        context_.report().error(shown, parsed->root()->line, parsed->root()->column,
                                "root element is " + inQuotes(parsed->root()->name) + ", expected \"scene\"");
      } else if (parsed->root() != nullptr && readWithoutKind_.count(normalKey(file)) == 0) {
        // Documents that a stage's own loader reads are in readWithoutKind_ and count as used,
        // though they were never checked as a screen.
        context_.report().warning(shown, parsed->root()->line, parsed->root()->column,
                                  "no screen leads here: no action of the guide opens this document");
      }
    }
  }
}

void GuideWalk::checkPictures() {
  for (const auto& [key, file] : pictures_) {
    const std::string shown = context_.displayPath(file);
    // Reads the whole file within the store's size limit for pictures, although only the header is
    // looked at.
    const engine::FileBytes read =
        engine::readRegularFile(file, engine::ResourceStore::largestFile(engine::ResourceKind::Picture));
    if (!read.bytes) {
      context_.refuse(file, read.why);
      continue;
    }
    // The rule the app decodes by: what it refuses, it does not show.
    const auto header = engine::backend::readPictureHeader(*read.bytes);
    // Must come before the size test below, which uses the header and relies on an unreadable one
    // having been refused here.
    if (const auto refusal = engine::backend::pictureRefusal(header)) {
      context_.report().error(shown, 0, 0, "this picture " + *refusal + ": the guide does not show it");
      continue;
    }
    // Judges the longer side alone: 5000x300 gets a warning, 4096x4096 does not.
    if (std::max(header->width, header->height) > kLongestUsefulSide) {
      context_.report().warning(shown, 0, 0,
                                "the picture is " + std::to_string(header->width) + "x" +
                                    std::to_string(header->height) + " pixels; no screen shows more than " + std::to_string(kLongestUsefulSide) +
                                    " on the longer side, so the rest only costs memory and loading time");
    }
  }
}

void GuideWalk::checkTemplates() {
  for (const screens::TemplateUse& use : screens::templatesInstantiated()) {
    const std::string path(use.path);
    const engine::StagePlan* plan = dataFile(path, engine::ResourceKind::Template);
    if (plan == nullptr) {
      // dataFile gives null for three reasons and has reported two of them. Asking the store again
      // singles out the third, a template that does not exist.
      if (!context_.store().find(path, engine::ResourceKind::Template).refused &&
          !context_.store().exists(path, engine::ResourceKind::Template)) {
        context_.report().error(path + ".template", 0, 0,
                                "no template " + inQuotes(path) + " in the guide or the app: the app instantiates it");
      }
      continue;
    }
    const engine::ObjectPlan& root = *plan->roots.front();  // a template holds exactly one object
    // A negative child stands for the root object itself. Other numbers index its children without
    // a range check, so they must stay below the child count passed along with this function.
    const auto has = [&](int child, std::string_view component) {
      return hasComponent(child < 0 ? root : *root.children[static_cast<std::size_t>(child)], component);
    };
    if (const auto problem = screens::templateShapeProblem(use, root.children.size(), has)) {
      context_.report().error(context_.displayPath(plan->file), root.line, 0,
                              "the template " + inQuotes(path) + " " + *problem);
    }
  }
}

void GuideWalk::checkContentLayers() {
  // Every stage and template the content folder layers over the app's, reached or not.
  const fs::path& root = context_.contentDir();
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    const fs::path relative = it->path().lexically_relative(root);
    // Drops the extension to get the resource path: "menus/tile.template" becomes "menus/tile".
    const std::string resource = (relative.parent_path() / relative.stem()).generic_string();
    if (relative.extension() == ".template") {
      // Called for its reports; the plan is not needed. Stages below go through stage(), whose
      // cache lets the walk use them again without repeating a report.
      dataFile(resource, engine::ResourceKind::Template);
    } else if (relative.extension() == ".stage" && relative.parent_path() == "stages") {
      stage(relative.stem().string());
    }
  }
}

void GuideWalk::checkLongTexts(const Element& element, const std::string& file) {
  // Only elements without children are measured, so a long page made of many short texts passes.
  // The length is that of the raw content in bytes, markup such as entities included; exactly
  // 100,000 is still accepted.
  if (element.children.empty() && element.contentEnd - element.contentBegin > kLongestText) {
    context_.report().warning(file, element.line, element.column,
                              "this text is " + engine::byteCount(element.contentEnd - element.contentBegin) +
                                  " long; a page with more than " + engine::byteCount(kLongestText) +
                                  " of text is slow to open and to scroll on a phone: share it out over several pages");
  }
  for (const Element& child : element.children) checkLongTexts(child, file);
}

void GuideWalk::error(const Place& place, std::string message) {
  context_.report().error(place.file, place.at != nullptr ? place.at->line : 0, place.at != nullptr ? place.at->column : 0,
                          std::move(message));
}

void GuideWalk::warning(const Place& place, std::string message) {
  context_.report().warning(place.file, place.at != nullptr ? place.at->line : 0,
                            place.at != nullptr ? place.at->column : 0, std::move(message));
}

}  // namespace guide::check
