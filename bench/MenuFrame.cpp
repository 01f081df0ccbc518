// One frame of the menu hub with the menu character animating (breathing, blinking, her hair following the
// colour picker) and the name screen's colour picker open, headless and drawn offscreen by the SDL backend.
// A frame that creates and destroys nothing allocates nothing: allocs_per_frame shows it.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/null/NullBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "game/menu/MenuManager.h"
#include "support/CountingAllocator.h"

namespace {

void MenuFrame(benchmark::State& state, std::unique_ptr<engine::Backend> backend) {
    engine::EngineOptions options;
    options.content = VELBRIN_CONTENT_DIR;
    options.settingsPath = ":memory:";
    options.frameDuration = 1.0f / 60.0f;
    options.date = "2026-03-14 10:00";
    engine::Engine e(options, std::move(backend));
    e.GetSettings().SetString("lang", "english");
    e.GetSettings().SetString("PlayerName", "Mira");
    e.GetScenes().LoadScene("Menu");
    for (int i = 0; i < 3; ++i)
        e.Frame();
    auto* menu = e.GetScenes().FindObjectOfType<MenuManager>();
    menu->StarGame();
    menu->ReEditPlayer();
    menu->ConfigureName();
    menu->History();
    menu->SenpainAnimations("Wave");
    // Past the screen's transition and the first use of every texture, glyph and material copy.
    for (int i = 0; i < 120; ++i)
        e.Frame();
    uint64_t before = counting::allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        e.Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(counting::allocations.load() - before) / static_cast<double>(frames);
}

void BM_MenuFrameHeadless(benchmark::State& state) {
    MenuFrame(state, std::make_unique<engine::NullBackend>());
}
BENCHMARK(BM_MenuFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameDrawn(benchmark::State& state) {
    MenuFrame(state, engine::MakeSdlBackend({.offscreen = true, .sound = false}));
}
BENCHMARK(BM_MenuFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
