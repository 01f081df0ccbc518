// Preparing a long dialogue line: variable substitution, custom tag replacement, and the typewriter's
// reveal of a partly written line (rich text, Thai), each into a buffer kept from line to line as the
// dialogue keeps its own, with the heap allocations of each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "support/Allocations.h"
#include "support/CountingAllocator.h"
#include "toolkit/CustomTag.h"
#include "toolkit/Flowchart.h"
#include "toolkit/TextReveal.h"

namespace {

// About 4 KB: a paragraph that names eight variables and carries tags, repeated.
std::string LongLine() {
    std::string line;
    for (int i = 0; i < 12; ++i)
        line +=
            "¡{$PlayerName}! {!}Mira{/!} la cometa «{$kiteName}» con sus {$knots} nudos: sube a {$wind} "
            "metros por segundo, {~}despacio{/~}, sobre el faro de {$town}. ";
    return line;
}

void BM_SubstituteVariables(benchmark::State& state) {
    toolkit::Flowchart f;
    f.AddVariable("PlayerName", std::string("Mali"));
    f.AddVariable("kiteName", std::string("Pez Luna"));
    f.AddVariable("knots", 7);
    f.AddVariable("wind", 4.5f);
    f.AddVariable("town", std::string("Velbrin"));
    std::string line = LongLine();
    std::string out;
    Allocations count(state);
    for (auto _ : state) {
        f.SubstituteVariables(line, out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_SubstituteVariables);

void BM_ApplyCustomTags(benchmark::State& state) {
    std::vector<toolkit::CustomTag> tags = {{"shout", "{!}", "{/!}", "<b><color=#C65B45>", "</color></b>"},
                                            {"soft", "{~}", "{/~}", "<i>", "</i>"},
                                            {"unused", "{?}", "{/?}", "<size=30>", "</size>"}};
    std::string line = LongLine();
    std::string text, scratch;
    Allocations count(state);
    for (auto _ : state) {
        text.assign(line);
        toolkit::ApplyCustomTags(text, tags, scratch);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_ApplyCustomTags);

void BM_RevealHalfOfARichLine(benchmark::State& state) {
    std::string line;
    for (int i = 0; i < 8; ++i)
        line += "<b>Mira:</b> วันนี้ลมบนเนินเขาพัดแรงมาก <i>เราขึ้นไปเล่นว่าวด้วยกันไหม</i> ";
    size_t half = toolkit::VisibleLength(line) / 2;
    std::string out;
    Allocations count(state);
    for (auto _ : state) {
        toolkit::RevealText(line, half, out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_RevealHalfOfARichLine);

}  // namespace

BENCHMARK_MAIN();
