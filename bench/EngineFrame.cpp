// A frame of 10,000 behaviours that each do trivial work: the engine's own cost per behaviour per frame,
// and the heap allocations of a frame in which nothing is created or destroyed.
#include <benchmark/benchmark.h>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/BenchEngine.h"
#include "support/CountingAllocator.h"

namespace {

class Spinner : public engine::Behaviour {
  public:
    float angle = 0;
    void OnUpdate() override { angle += 1; }
};
const auto spinnerType = engine::Reflect<Spinner>("Spinner").Field("angle", &Spinner::angle);

void BM_FrameOfBehaviours(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchEngine e({{"build.json", R"({"scenes": ["Empty"]})"}, {"scenes/Empty.json", R"({"objects": []})"}});
    e->GetScenes().LoadScene("Empty");
    e->Frame();
    for (int i = 0; i < count; ++i)
        e->GetScenes().CreateObject("Spinner").AddComponent<Spinner>();
    for (int i = 0; i < 3; ++i)
        e->Frame();

    uint64_t before = counting::allocations.load();
    uint64_t frames = 0;
    for (auto _ : state) {
        e->Frame();
        ++frames;
    }
    uint64_t allocated = counting::allocations.load() - before;
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(frames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameOfBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
