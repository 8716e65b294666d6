/*
 * Loads a file, reads it as the requested document kind and prints one line of JSON. Results and
 * errors go to the same stream, so a caller tells them apart by the return code or the "error"
 * key. Settings and screens take separate branches because their readers return different result
 * types.
 */
#include "documents/cli/ReadCommand.h"

#include "documents/DocumentReader.h"
#include "documents/json/DocumentJson.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace Assets::Scripts::Cli {

namespace {

namespace Json = Entities::Json;

// Opened as binary so that line ends reach the reader unchanged. An empty file gives an empty
// text, not nullopt; that is left for the XML reading to judge.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

void printError(std::ostream& out, std::string_view message) {
    Json::JsonWriter json;
    json.beginObject().key("error").value(message).endObject();
    out << json.str() << '\n';
}

void printReadError(std::ostream& out, const Entities::ReadError& error) {
    Json::JsonWriter json;
    json.beginObject().key("error").value(error.message);
    json.key("line").value(error.line).key("column").value(error.column).endObject();
    out << json.str() << '\n';
}

}  // namespace

int runReadCommand(std::string_view kind, const std::string& file, std::ostream& out) {
    const bool isSettings = kind == "settings";
    // The kind is checked before the file is touched, so an unknown kind returns 2 even when the
    // file is missing too.
    if (!isSettings && !Entities::isSceneAction(kind)) {
        printError(out, "unknown document kind \"" + std::string(kind) +
                            "\"; expected main, list, info, infoFinal, infoAlt, gallery, model or settings");
        return 2;
    }
    const std::optional<std::string> text = readFile(file);
    if (!text) {
        printError(out, "cannot read " + file);
        return 1;
    }
    if (isSettings) {
        const auto result = Entities::readSettings(*text);
        if (!result) {
            printReadError(out, result.error());
            return 1;
        }
        out << Json::toJson(result.value()) << '\n';
        return 0;
    }
    const auto result = Entities::readScene(kind, *text);
    if (!result) {
        printReadError(out, result.error());
        return 1;
    }
    out << Json::sceneToJson(result.value()) << '\n';
    return 0;
}

}  // namespace Assets::Scripts::Cli
