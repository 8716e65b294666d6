// Markup conversion of long texts with spans; the conversion is linear in the text's length.

#include "documents/helpers/BBCodeHelper.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// Returns exactly size bytes, with each span closed as long as size leaves room for the 40 byte
// opening and the 32 byte ending.
std::string markedUpText(std::size_t size) {
    const std::string paragraph =
        "The [b]old bridge[/b] was built in 1210 [1] and rebuilt [i]twice[/i] after the floods of the river;\r\n"
        "[I]its stones[/I] came from the quarry upstream, [B]carried[/B] on rafts [2].\r\n";
    // The colour span opened here closes only in the ending, so it encloses all the paragraphs.
    std::string text = "[size=40]Bridges[/size]\r\n[color=#A0522D]";
    while (text.size() + paragraph.size() + 64 < size) text += paragraph;
    text += "[/color] [size=20]the end[/size]";
    // The loop keeps over 64 bytes spare, so this pads with spaces and doesn't cut the ending.
    text.resize(size, ' ');
    return text;
}

void ConvertMarkup(benchmark::State& state) {
    const std::optional<std::string> text = markedUpText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string converted = Assets::Scripts::Helpers::BBCodeHelper::BBCodeToRTF(text);
        benchmark::DoNotOptimize(converted);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
// Ten times the text should take about ten times as long.
BENCHMARK(ConvertMarkup)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
