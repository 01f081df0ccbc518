// Loading the four language tables of the game's content, and a generated table of 10,000 keys.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/backend/null/NullBackend.h"
#include "engine/runtime/Engine.h"
#include "game/start/LanguageManager.h"
#include "support/BenchEngine.h"

namespace {

// The keys key_0, key_1 and so on are all distinct, so asking for 10000 gives 10,000 separate
// entries. Every text holds a "//" and an escaped ampersand.
std::string GeneratedTable(int keys) {
    std::string xml = "<language>\n";
    for (int i = 0; i < keys; ++i)
        xml += "  <text key=\"key_" + std::to_string(i) + "\">Text number " + std::to_string(i) +
               " with two lines//and an &amp; entity</text>\n";
    return xml + "</language>\n";
}

// One iteration sets all four languages, so the reported time covers the four loads together. The
// engine is built before the loop and isn't timed.
void BM_GameLanguageTables(benchmark::State& state) {
    engine::EngineOptions options;
    options.content = VELBRIN_CONTENT_DIR;
    options.settingsPath = ":memory:";
    engine::Engine e(options, std::make_unique<engine::NullBackend>());
    for (auto _ : state)
        for (const char* language : {"english", "spanish", "portuguese", "thai"})
            LanguageManager::SetLanguage(e.GetServices(), language);
    benchmark::DoNotOptimize(LanguageManager::Table().size());
}
BENCHMARK(BM_GameLanguageTables)->Unit(benchmark::kMicrosecond);

void BM_GeneratedTable10000Keys(benchmark::State& state) {
    // The path is relative to the content folder, and its file name matches the language set
    // below.
    BenchEngine e({{"Resources/Languages/english.xml", GeneratedTable(10000)}});
    for (auto _ : state)
        LanguageManager::SetLanguage(e->GetServices(), "english");
    // Read after the last load. A figure below 10000 shows that some generated keys are not in the
    // table.
    state.counters["keys"] = static_cast<double>(LanguageManager::Table().size());
}
BENCHMARK(BM_GeneratedTable10000Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
