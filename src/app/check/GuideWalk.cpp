#include "app/check/GuideWalk.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/check/ModelCheck.h"
#include "app/check/NameCheck.h"
#include "app/check/PictureSize.h"
#include "app/check/ScreenCheck.h"
#include "app/check/SoundCheck.h"
#include "documents/DocumentReader.h"
#include "platform/core/Failure.h"
#include "platform/io/DataFileError.h"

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

std::string normalKey(const fs::path& file) { return file.lexically_normal().generic_string(); }

}  // namespace

GuideWalk::GuideWalk(CheckContext& context, SettingsFacts settings)
    : context_(context), settings_(std::move(settings)), names_(context.store()) {}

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
  for (const std::string& language : languages_) start(language);
  while (!pending_.empty()) {
    const Visit visit = pending_.front();
    pending_.pop_front();
    check(visit);
  }
  checkUnreached();
  checkPictureSizes();
}

void GuideWalk::findLanguages() {
  for (const fs::path& root : context_.store().roots()) {
    std::error_code ec;
    for (fs::directory_iterator it(root / "data", ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_directory(ec)) languages_.insert(it->path().filename().string());
    }
  }
}

void GuideWalk::start(const std::string& language) {
  const std::string folder = "data/" + language;
  if (auto found = findDocument(language, "main")) {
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

std::optional<fs::path> GuideWalk::locateDocument(const std::string& language, const std::string& name) const {
  return context_.store().locate("data/" + language + "/" + name, engine::ResourceKind::Text);
}

std::optional<GuideWalk::Found> GuideWalk::findDocument(const std::string& language, const std::string& name) const {
  if (auto file = locateDocument(language, name)) return Found{language, *file};
  const std::string& fallback = settings_.fallbackLanguage;
  if (fallback != language) {
    if (auto file = locateDocument(fallback, name)) return Found{fallback, *file};
  }
  return std::nullopt;
}

std::optional<GuideWalk::Found> GuideWalk::resolve(const std::string& language, const std::string& name,
                                                   const Place& place) {
  if (!engine::ResourceStore::isSafePath("data/" + language + "/" + name)) {
    error(place, "document name " + inQuotes(name) + " is refused: it leaves the guide's folders");
    return std::nullopt;
  }
  auto found = findDocument(language, name);
  if (found) {
    const std::string folder = "data/" + found->language + "/";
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
  if (!queued_.emplace(normalKey(found.file), kind).second) return;
  pending_.push_back(Visit{kind, found.language, found.file});
}

const Document& GuideWalk::document(const fs::path& file) {
  const std::string key = normalKey(file);
  auto it = documents_.find(key);
  if (it == documents_.end()) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    it = documents_.emplace(key, std::make_unique<Document>(std::move(bytes).str())).first;
  }
  return *it->second;
}

const StageFacts* GuideWalk::stage(const std::string& name) {
  auto it = stages_.find(name);
  if (it == stages_.end()) {
    std::optional<StageFacts> facts;
    if (context_.assets().hasStage(name)) {
      const std::string where = context_.displayPath(
          context_.store().locate("stages/" + name, engine::ResourceKind::Stage).value_or("stages/" + name + ".stage"));
      try {
        facts = stageFacts(name, context_.assets().stage(name));
      } catch (const engine::DataFileError& e) {
        context_.report().error(context_.displayPath(e.file), e.line, e.column,
                                "the stage " + inQuotes(name) + " cannot be read: " + e.message);
      } catch (const std::exception& e) {
        context_.report().error(where, 0, 0, "the stage " + inQuotes(name) + " cannot be read: " + e.what());
      }
    }
    it = stages_.emplace(name, std::move(facts)).first;
  }
  return it->second ? &*it->second : nullptr;
}

void GuideWalk::check(const Visit& visit) {
  const Document& parsed = document(visit.file);
  const std::string file = context_.displayPath(visit.file);
  reached_.insert(normalKey(visit.file));
  if (const auto& xmlError = parsed.error()) {
    context_.report().error(file, xmlError->line, xmlError->column, engine::xml::describe(*xmlError));
    return;
  }
  const ScreenDocument screen{parsed, file, visit.kind, stage(visit.kind), settings_.background};
  const ScreenUses uses = checkScreen(screen, context_.report());
  screens_.push_back(ReadScreen{visit.kind, visit.language, documentName(visit.file, visit.language), file, &parsed, uses});
  follow(uses, visit.language, file);
}

std::string GuideWalk::documentName(const fs::path& file, const std::string& language) const {
  for (const fs::path& root : context_.store().roots()) {
    const fs::path relative = file.lexically_normal().lexically_relative((root / "data" / language).lexically_normal());
    if (!relative.empty() && *relative.begin() != "..") return (relative.parent_path() / relative.stem()).generic_string();
  }
  return file.stem().string();
}

void GuideWalk::follow(const ScreenUses& uses, const std::string& language, const std::string& file) {
  for (const ResourceUse& picture : uses.pictures) {
    checkResource(picture.path, engine::ResourceKind::Picture, "picture", Place{file, picture.at});
  }
  for (const ResourceUse& model : uses.models)
    if (checkResource(model.path, engine::ResourceKind::Model, "model", Place{file, model.at}) &&
        modelsRead_.insert(model.path).second)
      checkModel(context_, model.path);
  for (const Link& link : uses.links) followLink(link, language, file);
  checkSliderGalleries(uses, language, file);
}

void GuideWalk::followLink(const Link& link, const std::string& language, const std::string& file) {
  const std::string& action = link.action;
  const Place actionPlace{file, link.actionAt};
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
    if (languages_.count(link.data) == 0) {
      warning(dataPlace, "language " + inQuotes(link.data) + " has no documents: every screen would fall back to " +
                             settings_.fallbackLanguage + names_.unknownLanguage(link.data, languages_));
    }
    return;
  }
  if (isStagelessAction(action)) return;

  const StageFacts* facts = nullptr;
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
      if (action != "main") {
        error(dataPlace, "the action " + inQuotes(action) +
                             " needs data: the name of its document (without it the stage shows the main document)");
        return;
      }
      name = "main";
    }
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
    if (link.data.find("http://") != std::string::npos) return;  // played from the web
    if (link.data.empty()) {
      error(dataPlace, "the action \"video\" needs data: a clip path or an http:// address");
    } else if (link.data.find("://") != std::string::npos) {
      error(dataPlace, inQuotes(link.data) + " is not played from the web: only an address with \"http://\" is, "
                                           "anything else is taken as a clip path");
    } else {
      checkResource(link.data, engine::ResourceKind::Clip, "clip", dataPlace);
    }
  }
}

std::optional<std::size_t> GuideWalk::galleryPictures(const std::string& language, const std::string& name) {
  if (!engine::ResourceStore::isSafePath("data/" + language + "/" + name)) return std::nullopt;
  const auto found = findDocument(language, name);
  if (!found) return std::nullopt;
  return galleryPictureCount(document(found->file));
}

void GuideWalk::checkSliderGalleries(const ScreenUses& uses, const std::string& language, const std::string& file) {
  if (uses.slider) {
    const SliderUse& slider = *uses.slider;
    for (const std::string& gallery : slider.galleries) {
      const auto pictures = galleryPictures(language, gallery);
      if (!pictures || *pictures == slider.pictures) continue;
      const std::string message = "the slider shows " + std::to_string(slider.pictures) + " pictures but its gallery " +
                                  inQuotes(gallery) + " lists " + std::to_string(*pictures);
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
    if (paragraph.index < 0 || static_cast<std::size_t>(paragraph.index) >= *pictures) {
      error(Place{file, paragraph.indexAt}, "\"index\" " + std::to_string(paragraph.index) +
                                                " is not a picture of the gallery " + inQuotes(paragraph.gallery) +
                                                ", which lists " + std::to_string(*pictures) + " (0 is the first)");
    }
  }
}

bool GuideWalk::checkResource(const std::string& path, engine::ResourceKind kind, std::string_view noun,
                              const Place& place) {
  if (!engine::ResourceStore::isSafePath(path)) {
    error(place, std::string(noun) + " path " + inQuotes(path) + " is refused: it leaves the guide's folders");
    return false;
  }
  const auto file = context_.store().locate(path, kind);
  if (!file) {
    error(place, "no " + std::string(noun) + " " + inQuotes(path) + " in the guide or the app (looked for " +
                     extensionList(kind) + ")" + names_.missingResource(path, kind));
    return false;
  }
  if (auto wrongCase = names_.foundIgnoringCase(path, kind, std::string(noun) + " " + inQuotes(path))) {
    error(place, std::move(*wrongCase));
    return false;
  }
  if (kind == engine::ResourceKind::Picture) pictures_.emplace(normalKey(*file), *file);
  return true;
}

void GuideWalk::checkUnreached() {
  // Documents that no action opens are never seen; they can still be broken, and without a kind
  // only the XML is checked.
  std::error_code ec;
  for (const std::string& language : languages_) {
    const fs::path folder = context_.contentDir() / "data" / language;
    std::set<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() == ".xml" && it->is_regular_file(ec)) files.insert(it->path());
    }
    for (const fs::path& file : files) {
      if (reached_.count(normalKey(file)) > 0) continue;
      const Document& parsed = document(file);
      const std::string shown = context_.displayPath(file);
      if (const auto& xmlError = parsed.error()) {
        context_.report().error(shown, xmlError->line, xmlError->column, engine::xml::describe(*xmlError));
      } else if (parsed.root() != nullptr && parsed.root()->name != "scene") {
        context_.report().error(shown, parsed.root()->line, parsed.root()->column,
                                "root element is " + inQuotes(parsed.root()->name) + ", expected \"scene\"");
      } else if (parsed.root() != nullptr && readWithoutKind_.count(normalKey(file)) == 0) {
        context_.report().warning(shown, parsed.root()->line, parsed.root()->column,
                                  "no screen leads here: no action of the guide opens this document");
      }
    }
  }
}

void GuideWalk::checkPictureSizes() {
  for (const auto& [key, file] : pictures_) {
    std::ifstream in(file, std::ios::binary);
    const auto size = readPictureSize(in);
    const std::string shown = context_.displayPath(file);
    if (!size) {
      context_.report().error(shown, 0, 0, "cannot read this picture's size: it is not a PNG, JPEG or WebP file, or it is damaged");
      continue;
    }
    if (std::max(size->width, size->height) > kLongestUsefulSide) {
      context_.report().warning(shown, 0, 0,
                                "the picture is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                                    " pixels; no screen shows more than " + std::to_string(kLongestUsefulSide) +
                                    " on the longer side, so the rest only costs memory and loading time");
    }
  }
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
