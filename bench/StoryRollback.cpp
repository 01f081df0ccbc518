// The cost of keeping a line for rollback on the headless lines1000 story: each line keeps the places,
// counts and variables of a 1,000-line flowchart, the stage and the music, in buffers reused from step to
// step once the ring of 100 steps has filled; and the cost of stepping back one line.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/scene/SceneManager.h"
#include "support/Allocations.h"
#include "support/BenchEngine.h"
#include "support/CountingAllocator.h"
#include "toolkit/Flowchart.h"
#include "toolkit/SayDialog.h"

namespace {

std::string Story() {
    std::string s =
        "@flowchart bench\n@character Lia name=\"Lía\" color=#E07A5F\n@character Teo color=#3D85C6\n"
        "@var PlayerName = \"Mali\"\n@var n = 0\n@var kite = \"Pez Luna\"\n== Lines\n@show Lia at=left\n";
    const char* speakers[] = {"Lia", "Teo", "", "Lia"};
    for (int i = 0; i < 1000; ++i)
        s += std::string(speakers[i % 4]) + ": Línea " + std::to_string(i) + " del ensayo en el faro.  #b" +
             std::to_string(i) + "\n";
    return s;
}

struct Lines {
    BenchEngine e{{{"build.json", "{\"scenes\": []}"}}};
    toolkit::Flowchart* flowchart = nullptr;
    Lines() {
        e->GetScenes().CreateObject("SayDialog").AddComponent<toolkit::SayDialog>();
        flowchart = e->GetScenes().CreateObject("Story").AddComponent<toolkit::Flowchart>();
        flowchart->runOnStart = false;
        flowchart->LoadStory(Story(), &e->GetAssets());
        flowchart->ExecuteBlock("Lines");
        e->Frame();
    }
};

void BM_KeepALineForRollback(benchmark::State& state) {
    Lines lines;
    toolkit::StoryRollback& rollback = lines.flowchart->Rollback();
    const engine::Services* services = &lines.e->GetServices();
    // The ring fills first: its buffers grow to the story's size once.
    for (size_t i = 0; i < toolkit::StoryRollback::kMaxSteps; ++i)
        rollback.Record(*lines.flowchart, services);
    Allocations count(state);
    for (auto _ : state)
        rollback.Record(*lines.flowchart, services);
    state.counters["steps_kept"] = static_cast<double>(rollback.Depth() + 1);
}
BENCHMARK(BM_KeepALineForRollback);

void BM_StepBackOneLine(benchmark::State& state) {
    Lines lines;
    toolkit::StoryRollback& rollback = lines.flowchart->Rollback();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 2; ++i)
            rollback.Record(*lines.flowchart, &lines.e->GetServices());
        state.ResumeTiming();
        benchmark::DoNotOptimize(rollback.StepBack(*lines.flowchart, 1));
    }
}
BENCHMARK(BM_StepBackOneLine);

}  // namespace

BENCHMARK_MAIN();
