// The nearest-slot rule over 100 overlapped slots, as a drop or the highlight of a crowded board asks it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/puzzle/core/DragHelper.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/Slot.h"
#include "game/puzzle/core/SlotList.h"
#include "support/CountingAllocator.h"

namespace {

void BM_GetClosestSlot(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::SceneObject board("Board");
    SlotList overlapped;
    // Lays the slots out in rows of ten, 1.6 apart: slot 57 stands at (11.2, 8).
    for (int i = 0; i < count; ++i) {
        auto slot = std::make_unique<engine::SceneObject>("Slot");
        slot->GetTransform().localPosition = {static_cast<float>(i % 10) * 1.6f,
                                              static_cast<float>(i / 10) * 1.6f, 0};
        // The component pointer is taken before the move, which leaves slot empty. The object
        // itself stays where it is on the heap, so the pointer holds as long as the board owns it.
        overlapped.Add(slot->AddComponent<Slot>());
        board.AddChild(std::move(slot));
    }
    engine::SceneObject& pieceObject = board.AddChild(std::make_unique<engine::SceneObject>("Piece"));
    // Lies between grid points, so no two slots tie: the nearest is slot 35 at (8, 4.8), 0.7 away
    // on both axes.
    pieceObject.GetTransform().localPosition = {7.3f, 4.1f, 0};
    Puzzle& piece = *pieceObject.AddComponent<Puzzle>();

    uint64_t before = counting::allocations.load();
    uint64_t calls = 0;
    for (auto _ : state) {
        // Keeps the result in use, so that the call cannot be optimised away.
        benchmark::DoNotOptimize(&DragHelper::GetClosestSlot(piece, overlapped));
        ++calls;
    }
    // Rate and invert together give elapsed time divided by slots visited.
    state.counters["ns_per_slot"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(calls),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_call"] =
        static_cast<double>(counting::allocations.load() - before) / static_cast<double>(calls);
}
BENCHMARK(BM_GetClosestSlot)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
