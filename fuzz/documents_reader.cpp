// Reads any bytes as every document class; the reader must never crash, leak or misbehave, a text
// that fails the plain XML check must fail every read, and whatever reads must print as JSON.

#include "documents/DocumentReader.h"
#include "documents/entities/Directions.h"
#include "documents/entities/Markers.h"
#include "documents/json/DocumentJson.h"
#include "documents/reading/SceneKinds.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace Assets::Scripts::Entities;

void require(bool condition) {
    if (!condition) std::abort();
}

template <class T>
void readAs(std::string_view text, bool wellFormed) {
    auto result = readDocument<T>(text);
    if (!wellFormed) require(!result.ok());
    if (result) {
        require(!Json::toJson(result.value()).empty());
    } else {
        require(!result.error().message.empty());
        require(result.error().line >= 1 && result.error().column >= 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool wellFormed = !checkXml(text).has_value();
    for (const Reading::SceneKind& kind : Reading::sceneKinds()) {
        auto result = readScene(kind.action, text);
        if (!wellFormed) require(!result.ok());
        if (result) require(Json::sceneToJson(result.value()).front() == '{');
    }
    readAs<Settings>(text, wellFormed);
    readAs<Markers>(text, wellFormed);
    readAs<MarkersAR>(text, wellFormed);
    readAs<Directions>(text, wellFormed);
    readAs<Upperdropdown>(text, wellFormed);
    readAs<Model>(text, wellFormed);
    return 0;
}
