// Loading a scene of 1,000 objects from JSON, each with a transform and a sprite renderer.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"
#include "support/BenchEngine.h"

namespace {

// 100 groups of 9 children make 100 x 10 = 1,000 objects. The groups have only a name and
// children; the 900 items carry the sprite renderers. Item 3 of group 2 sits at (4.5, 1, 0).
std::string ThousandObjects() {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) {
        nlohmann::json group{{"name", "Group" + std::to_string(i)}, {"children", nlohmann::json::array()}};
        for (int j = 0; j < 9; ++j)
            group["children"].push_back(
                {{"name", "Item" + std::to_string(j)},
                 {"position", {j * 1.5, i * 0.5, 0}},
                 {"components", {{{"type", "SpriteRenderer"}, {"sortingOrder", j}}}}});
        objects.push_back(group);
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

void BM_LoadSceneOf1000Objects(benchmark::State& state) {
    // Both scenes are listed in build.json, since the loop below loads each of them by name.
    BenchEngine e({{"build.json", R"({"scenes": ["Big", "Empty"]})"},
                   {"scenes/Big.json", ThousandObjects()},
                   {"scenes/Empty.json", R"({"objects": []})"}});
    for (auto _ : state) {
        e->GetScenes().LoadScene("Big");
        e->Frame();
        // Leaving the big scene happens off the clock, so that each timed load starts from the
        // empty one.
        state.PauseTiming();
        e->GetScenes().LoadScene("Empty");
        e->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
