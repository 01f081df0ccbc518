// A frame with the game service's achievements list open over a scene, headless: the list's own cost and the
// heap allocations of a frame in which nothing is created or destroyed, while a sign-in that never ends and a
// report still on its way are pending on the service's thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/SceneManager.h"
#include "sdk/games/PlayGamesPlatform.h"
#include "support/BenchEngine.h"
#include "support/CountingAllocator.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void BM_AchievementsListFrame(benchmark::State& state) {
    BenchEngine e({{"build.json", R"({"scenes": ["Empty"]})"}, {"scenes/Empty.json", R"({"objects": []})"}});
    std::filesystem::path content = VELBRIN_CONTENT_DIR;
    e.Write("Resources/GameServices/achievements.json",
            Read(content / "Resources/GameServices/achievements.json"));
    e->GetScenes().LoadScene("Empty");
    e->Frame();
    games::PlayGamesPlatform& platform = games::PlayGamesPlatform::Activate(e->GetServices());
    platform.Configure({.signInDelay = 0});
    platform.AuthenticateLocalUser(nullptr);
    e->Frame();
    platform.ShowAchievementsUI();
    platform.Configure({.signIn = games::SignInOutcome::Never, .reportDelay = 1e6f});
    platform.AuthenticateLocalUser(nullptr);
    platform.ReportProgress(platform.Catalog(e->GetServices()).achievements.front().id, 100, nullptr);
    for (int i = 0; i < 3; ++i)
        e->Frame();
    if (!e->GetScenes().Find("List"))
        state.SkipWithError("the list did not open");

    uint64_t before = counting::allocations.load();
    uint64_t frames = 0;
    for (auto _ : state) {
        e->Frame();
        ++frames;
    }
    uint64_t allocated = counting::allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_AchievementsListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
