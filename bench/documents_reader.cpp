// Reading a 10 KB screen document, against expat alone parsing the same bytes with no handlers.

#include "documents/DocumentReader.h"
#include "documents/entities/scenes/Scenes.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdlib>
#include <string>

namespace {

// A main screen of about 10 KB with the usual mix: bars, tile groups, texts with references.
std::string tenKilobyteScene() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<scene>\r\n  <type>main</type>\r\n"
                      "  <header>\r\n    <title>Our Town &amp; its river</title>\r\n    <buttons>\r\n"
                      "      <button><icon>ui/Info</icon><action>info</action><data>about</data></button>\r\n"
                      "      <button><icon>ui/Language</icon><action>language</action><data>en</data></button>\r\n"
                      "    </buttons>\r\n  </header>\r\n  <footer>\r\n    <buttons>\r\n"
                      "      <button><icon>ui/Exit</icon><action>exit</action><data /></button>\r\n"
                      "    </buttons>\r\n  </footer>\r\n  <body>\r\n    <tiles>\r\n";
    int tile = 0;
    // Whole groups are added until the text reaches 9840 bytes. The last one overshoots by less
    // than its own 523 bytes and the closing tags add 81, so the document ends between 9921 and
    // 10443 bytes.
    while (xml.size() < 10 * 1024 - 400) {
        xml += "      <tilegroup>\r\n";
        // The tile number runs on from group to group: the first holds 0 to 3, the second 4 to 7.
        for (int i = 0; i < 4; ++i, ++tile) {
            const std::string n = std::to_string(tile);
            xml += "        <tile><icon>tiles/place-" + n + "</icon><text>Place n&#176; " + n +
                   "</text><action>info</action><data>place-" + n + "</data></tile>\r\n";
        }
        xml += "      </tilegroup>\r\n";
    }
    xml += "    </tiles>\r\n    <toast>Press back again to leave</toast>\r\n  </body>\r\n</scene>\r\n";
    return xml;
}

// Built on the first call and kept until exit, so the benchmarks here all read the same bytes and
// building them stays outside their loops.
const std::string& document() {
    static const std::string text = tenKilobyteScene();
    return text;
}

void ExpatWithoutHandlers(benchmark::State& state) {
    const std::string& text = document();
    for (auto _ : state) {
        // An expat parser takes one document, so each iteration makes and frees its own, and that
        // cost is part of the time. With a null encoding expat goes by the document's declaration.
        XML_Parser parser = XML_ParserCreate(nullptr);
        // The whole text goes in as the final piece, so an element left open would count as an
        // error.
        const XML_Status status = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
        XML_ParserFree(parser);
        // A failed parse stops early and would look fast, so the run ends instead of reporting it.
        if (status != XML_STATUS_OK) std::abort();
        benchmark::DoNotOptimize(status);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ExpatWithoutHandlers);

// What the parser itself costs once a reader listens: namespaces on, and element and character
// data handlers that do nothing. No reader can come below this.
void ExpatWithEmptyHandlers(benchmark::State& state) {
    const std::string& text = document();
    for (auto _ : state) {
        // Names in a namespace would arrive as the URI, the bar and the local name; this document
        // declares none, so its names arrive as written.
        XML_Parser parser = XML_ParserCreateNS("UTF-8", '|');
        XML_SetElementHandler(parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
        XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
        const XML_Status status = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
        XML_ParserFree(parser);
        if (status != XML_STATUS_OK) std::abort();
        benchmark::DoNotOptimize(status);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ExpatWithEmptyHandlers);

void CheckXml(benchmark::State& state) {
    const std::string& text = document();
    for (auto _ : state) {
        // The result is set when there is an error, the reverse of readScene below, hence the
        // opposite test.
        auto error = Assets::Scripts::Entities::checkXml(text);
        if (error) std::abort();
        benchmark::DoNotOptimize(error);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(CheckXml);

void ReadMainScene(benchmark::State& state) {
    const std::string& text = document();
    for (auto _ : state) {
        // The result is dropped at the end of each iteration, so freeing what was read is timed
        // along with reading it.
        auto result = Assets::Scripts::Entities::readScene("main", text);
        if (!result) std::abort();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadMainScene);

}  // namespace

BENCHMARK_MAIN();
