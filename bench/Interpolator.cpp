// One interpolator pass over 10,000 float and 10,000 vector entries: the cost per entry, and the heap
// allocations of a pass (none: entries are values kept in place).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "game/puzzle/view/FloatInterpolationHandler.h"
#include "game/puzzle/view/Vector3InterpolationHandler.h"
#include "support/CountingAllocator.h"

namespace {

constexpr int kEntries = 10000;
// Long enough that no entry finishes while the benchmark runs.
constexpr float kDuration = 1e9f;

// Receives the interpolated values. The handlers call its setters through a bound pointer, so a
// target has to keep its address while they run.
struct Target {
    float alpha = 0;
    engine::Vec3 position;
    void SetAlpha(float a) { alpha = a; }
    void SetPosition(engine::Vec3 p) { position = p; }
};

// Built once on the first call and kept until the program ends, so every entry is made from the
// same curve object.
const engine::AnimationCurve& Curve() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return curve;
}

// Gives each target one float and one vector entry, bound to the element's address. The vector
// must therefore already have its final size and must not grow before the passes are done.
void Fill(FloatInterpolationHandler& floats, Vector3InterpolationHandler& vectors,
          std::vector<Target>& targets) {
    for (Target& t : targets) {
        floats.AddOrRefresh(InterpolationData<float>(
            InterpolationData<float>::Callback::Bind<&Target::SetAlpha>(&t), 0, 1, kDuration, Curve()));
        vectors.AddOrRefresh(InterpolationData<engine::Vec3>(
            InterpolationData<engine::Vec3>::Callback::Bind<&Target::SetPosition>(&t), {}, {1, 2, 3},
            kDuration, Curve()));
    }
}

// Runs pass once for each iteration and reports time and allocations. entriesPerPass only scales
// the reported time, so it has to equal the number of entries that pass really visits.
template <class Pass>
void Measure(benchmark::State& state, int entriesPerPass, Pass pass) {
    // Taken after the caller has filled the handlers, so their set-up allocations are not counted.
    uint64_t before = counting::allocations.load();
    uint64_t passes = 0;
    for (auto _ : state) {
        pass();
        ++passes;
    }
    uint64_t allocated = counting::allocations.load() - before;
    // The inverted rate is time per entry: 200 passes over 10,000 entries in 0.01 s come to 5 ns.
    state.counters["ns_per_entry"] =
        benchmark::Counter(static_cast<double>(entriesPerPass) * static_cast<double>(passes),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pass"] = static_cast<double>(allocated) / static_cast<double>(passes);
}

void BM_FloatPass(benchmark::State& state) {
    FloatInterpolationHandler floats;
    Vector3InterpolationHandler vectors;
    std::vector<Target> targets(kEntries);
    Fill(floats, vectors, targets);
    // Only the float handler is advanced, so the vector entries that Fill also made add nothing to
    // the time.
    Measure(state, kEntries, [&] { floats.Interpolate(1.0f / 60); });
}
BENCHMARK(BM_FloatPass)->Unit(benchmark::kMicrosecond);

void BM_VectorPass(benchmark::State& state) {
    FloatInterpolationHandler floats;
    Vector3InterpolationHandler vectors;
    std::vector<Target> targets(kEntries);
    Fill(floats, vectors, targets);
    // The counterpart of the float pass: the same filling, but only the vector entries are
    // visited.
    Measure(state, kEntries, [&] { vectors.Interpolate(1.0f / 60); });
}
BENCHMARK(BM_VectorPass)->Unit(benchmark::kMicrosecond);

// What the Interpolator does each frame: the floats, then the vectors.
void BM_FramePass(benchmark::State& state) {
    FloatInterpolationHandler floats;
    Vector3InterpolationHandler vectors;
    std::vector<Target> targets(kEntries);
    Fill(floats, vectors, targets);
    // Both handlers run in one pass, so it visits 20,000 entries and the time per entry is an
    // average over the two kinds.
    Measure(state, 2 * kEntries, [&] {
        floats.Interpolate(1.0f / 60);
        vectors.Interpolate(1.0f / 60);
    });
}
BENCHMARK(BM_FramePass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
