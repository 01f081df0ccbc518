// Parsing a story file of N lines into a flowchart, without assets: the time a check, a chapter load and the
// explorer pay before anything runs. The story repeats a block of twenty lines that uses every kind of line:
// say lines with identifiers, a question and its choices, conditions, variables, calls and jumps.
// Usage: bench_StoryParse [--benchmark_filter=...]; the argument is the number of lines.
#include <string>

#include <benchmark/benchmark.h>

#include "toolkit/Flowchart.h"

namespace {

std::string Story(int lines) {
    std::string s =
        "@flowchart bench\n@character Lia name=\"Lía\" color=#E07A5F\n@character Teo color=#3D85C6 "
        "portraits=neutral\n"
        "@var PlayerName = \"Mali\"\n@var n = 0\n@var together = false\n";
    int written = 6;
    for (int b = 0; written < lines; ++b) {
        std::string id = std::to_string(b), next = std::to_string(b + 1);
        s += "== B" + id + "\n";
        s += "Lia: ¡Hola, {$PlayerName}! ¿Vienes al ensayo de esta tarde?   #l" + id + ".1\n";
        s += "Teo: La marea sube despacio y el viento trae <i>olor a sal</i>.   #l" + id + ".2\n";
        s += ": Suena un teléfono en el faro.   #l" + id + ".3\n";
        s += "$n += 1\n";
        s += "? Lia: ¿Lo coges tú?   #l" + id + ".4\n";
        s += "  * Claro que sí.   #l" + id + ".5\n";
        s += "      $together = true\n";
        s += "      Teo (neutral): Bien.   #l" + id + ".6\n";
        s += "  * [if $n > 2 and not $together] Hoy no puedo.   #l" + id + ".7\n";
        s += "      $together toggle\n";
        s += "if $together and ($n >= 3 or $PlayerName == \"Mali\")\n";
        s += "  Lia: ¡Genial!   #l" + id + ".8\n";
        s += "else\n";
        s += "  Lia: Vale.   #l" + id + ".9\n";
        s += "@wait 0.5\n";
        s += "Teo: Otra vez aquí.   #l" + id + ".10\n";
        s += ": Narración sin más.   #l" + id + ".11\n";
        s += "call B0\n";
        s += "-> B" + next + "\n";
        written += 20;
    }
    s += "== B" + std::to_string((lines - 6 + 19) / 20) + "\n: Fin.\n";
    return s;
}

void BM_ParseStory(benchmark::State& state) {
    std::string story = Story(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        toolkit::Flowchart f;
        auto problems = f.LoadStory(story, nullptr);
        if (!problems.empty()) {
            state.SkipWithError(problems.front().message.c_str());
            break;
        }
        benchmark::DoNotOptimize(f.Blocks().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseStory)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
