#include "documents/DocumentReader.h"

#include "documents/reading/SceneKinds.h"
#include "platform/xml/XmlParser.h"

#include <string>

namespace Assets::Scripts::Entities {

ReadResult<Scene> readScene(std::string_view action, std::string_view xml) {
    const Reading::SceneKind* kind = Reading::findSceneKind(action);
    if (kind == nullptr) return ReadError{"no screen kind for the action \"" + std::string(action) + "\"", 0, 0};
    std::unique_ptr<Scene> scene = kind->make();
    if (auto error = Reading::readInto(xml, *kind->description, kind->asKind(*scene))) return std::move(*error);
    return ReadResult<Scene>(std::move(scene));
}

ReadResult<Settings> readSettings(std::string_view xml) {
    return readDocument<Settings>(xml);
}

bool isSceneAction(std::string_view action) {
    return Reading::findSceneKind(action) != nullptr;
}

std::optional<ReadError> checkXml(std::string_view xml) {
    auto error = engine::xml::checkXml(xml);
    if (!error) return std::nullopt;
    return ReadError{std::move(error->message), error->line, error->column};
}

}  // namespace Assets::Scripts::Entities
