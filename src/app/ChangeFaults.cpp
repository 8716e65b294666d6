/*
 * Tries out a changed resource, or the document behind a screen, and turns what fails into one
 * line of text. changeFault picks the trial by the resource's kind: stages and templates go
 * through the asset cache, while models, pictures and the settings are read from the store and the
 * result is thrown away. screenDocumentFault instead looks a document up by language and reads it
 * as the given kind of scene. An empty result means that no fault was found or that nothing was
 * tried.
 */
#include "app/ChangeFaults.h"

#include "documents/DocumentReader.h"
#include "navigation/LoadData.h"
#include "platform/backend/pictures/PictureDecoder.h"
#include "platform/io/DataFileError.h"
#include "platform/scene3d/GltfReader.h"

namespace guide {

namespace fs = std::filesystem;
namespace Entities = Assets::Scripts::Entities;

namespace {

// Pictures are tried at a small size: enough to know the file decodes.
constexpr engine::backend::PixelSize kTrySize{64, 64};

// Works on the path text alone, without touching the disk. With content "content",
// "content/data/en/list.xml" becomes "data/en/list.xml"; a file outside, whose relative path is
// empty or starts with "..", keeps its full normalized path.
std::string shown(const fs::path& file, const fs::path& content) {
  const auto relative = file.lexically_normal().lexically_relative(content.lexically_normal());
  if (relative.empty() || *relative.begin() == "..") return file.lexically_normal().generic_string();
  return relative.generic_string();
}

std::string at(const std::string& file, const Entities::ReadError& e) {
  return engine::placeInFile(file, e.line, e.column, e.message);
}

// Parses the stage or template again; none when it reads.
std::optional<std::string> parseFault(const engine::ResourceId& id, engine::FileAssets& assets, const fs::path& content) {
  // Without this the cache could answer with the stage or template parsed before the change, and a
  // new fault would go unseen.
  assets.forget(id);
  try {
    // Stages are asked for by bare name, so "stages/main" is cut to "main"; the path must start
    // with that folder. Templates keep their whole path.
    if (id.kind == engine::ResourceKind::Stage) assets.stage(id.path.substr(std::string_view("stages/").size()));
    else assets.templateAt(id.path);
  } catch (const engine::DataFileError& e) {
    // This error knows its file and position, so it is handled ahead of the general case, which
    // has only a message.
    return engine::placeInFile(shown(e.file, content), e.line, e.column, e.message);
  } catch (const std::exception& e) {
    return e.what();
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> changeFault(const engine::ResourceId& changed, engine::FileAssets& assets,
                                       const engine::ResourceStore& store, const fs::path& content) {
  if (!changed.kind) return std::nullopt;
  const engine::ResourceKind kind = *changed.kind;
  if (kind == engine::ResourceKind::Sound || kind == engine::ResourceKind::Clip) return std::nullopt;  // read as they play
  if (!store.exists(changed.path, kind)) return std::nullopt;  // removed: whoever needs it says so
  if (kind == engine::ResourceKind::Stage || kind == engine::ResourceKind::Template)
    return parseFault(changed, assets, content);
  if (kind == engine::ResourceKind::Model) {
    try {
      engine::scene3d::readModel(store, changed.path);
    } catch (const engine::scene3d::ModelError& e) {
      return shown(e.file(), content) + ": the model cannot be shown: " + e.reason();
    }
    return std::nullopt;
  }
  // A screen's document is read as the screen's kind, by screenDocumentFault.
  if (kind == engine::ResourceKind::Text && changed.path != "data/settings") return std::nullopt;
  const engine::ResourceBytes read = store.load(changed.path, kind);
  // The file may have gone since the exists() test above; that counts as a removal too, not as a
  // fault.
  if (read.missing()) return std::nullopt;
  if (!read.bytes) return read.problem();
  const std::string file = shown(*read.file, content);
  if (kind == engine::ResourceKind::Picture) {
    std::string error;
    if (engine::backend::decodePicture(*read.bytes, kTrySize, error)) return std::nullopt;
    return file + ": the picture cannot be shown: " + error;
  }
  // Of the text resources, data/settings alone gets this far.
  if (auto settings = Entities::readSettings(*read.bytes); !settings) return at(file, settings.error());
  return std::nullopt;
}

std::optional<std::string> screenDocumentFault(const engine::ResourceStore& store, const fs::path& content,
                                               const std::string& kind, const std::string& language,
                                               const std::string& name) {
  if (!Entities::isSceneAction(kind) || name.empty()) return std::nullopt;
  for (const std::string& folder : {language, LoadData::FallbackLanguage()}) {
    const engine::ResourceBytes read = store.load("data/" + folder + "/" + name, engine::ResourceKind::Text);
    // Only a missing document leads on to the fallback language. One that is there but cannot be
    // loaded or read ends the search with its fault, even if the fallback's copy is good.
    if (read.missing()) continue;
    if (!read.bytes) return read.problem();
    if (auto scene = Entities::readScene(kind, *read.bytes); !scene) return at(shown(*read.file, content), scene.error());
    return std::nullopt;
  }
  return "no document data/" + language + "/" + name + " in any language";
}

}  // namespace guide
