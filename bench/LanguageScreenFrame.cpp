// One frame of a language screen drawn offscreen by the SDL backend: a full-screen background, a title
// banner, a panel of four language buttons (one in Thai letters) and a continue button, laid out and drawn,
// and the heap allocations of such a frame.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/CountingAllocator.h"

namespace {

// Wraps ready-made JSON members into a component. A comma already stands before them, so fields
// must not be empty.
std::string Rect(const std::string& fields) {
    return R"({"type": "RectTransform", )" + fields + "}";
}

// The anchors span the whole parent and sizeDelta adds nothing, so the label fills whatever holds
// it. The text is pasted in as it stands and must contain no character that JSON would need
// escaped, such as a quote.
std::string Label(const std::string& text, int size, const std::string& color) {
    return R"({"name": "Text", "components": [)" +
           Rect(R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])") +
           R"(, {"type": "Text", "text": ")" + text + R"(", "fontSize": )" + std::to_string(size) +
           R"(, "alignment": "MiddleCenter", "fontStyle": "Bold", "color": ")" + color + R"("}]})";
}

// A button is an image with a label as its child. y is placed relative to the parent, so the same
// helper serves the buttons in the panel and the one directly on the canvas.
std::string ButtonObject(const std::string& name, float y, const std::string& text) {
    return R"({"name": ")" + name + R"(", "components": [)" +
           Rect(R"("anchoredPosition": [0, )" + std::to_string(y) + R"(], "sizeDelta": [440, 110])") +
           R"(, {"type": "Image", "sprite": "art/button.png"}, {"type": "Button"}], "children": [)" +
           Label(text, 38, "#5a2412") + "]}";
}

// Nests the objects by joining strings, so every children list opened in one piece has to be
// closed in a later one. The four language buttons stand 140 apart and are 110 high, which leaves
// gaps of 30 between them.
std::string Scene() {
    return R"({"objects": [
      {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Background", "components": [)" +
           Rect(R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])") +
           R"(, {"type": "Image", "sprite": "art/background.png"}]},
        {"name": "Banner", "components": [)" +
           Rect(R"("anchoredPosition": [0, 470], "sizeDelta": [640, 170])") +
           R"(, {"type": "Image", "sprite": "art/title_banner.png"}], "children": [)" +
           Label("Language", 44, "#fff4e2") + R"(]},
        {"name": "Panel", "components": [)" +
           Rect(R"("anchoredPosition": [0, 20], "sizeDelta": [540, 640])") +
           R"(, {"type": "Image", "sprite": "art/panel.png"}], "children": [)" +
           ButtonObject("Btn-0", 210, "English") + "," + ButtonObject("Btn-1", 70, "Español") + "," +
           ButtonObject("Btn-2", -70, "Português") + "," + ButtonObject("Btn-3", -210, "ภาษาไทย") + R"(]},
        )" +
           ButtonObject("Continue", -470, "Continue") + R"(
      ]}]})";
}

// The directories are made first because an output stream does not create them. The temporary
// stream closes at the end of its statement, so the file is complete when the function returns.
void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void BM_LanguageScreenFrame(benchmark::State& state) {
    // The process id keeps benchmarks that run at the same time in separate directories.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velbrin-bench-language-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left; a missing directory is no
    // error here.
    std::filesystem::remove_all(root);
    Write(root / "content/build.json", R"({"scenes": ["Language"]})");
    Write(root / "content/scenes/Language.json", Scene());
    // Copies the real artwork next to the generated scene, so that the sprite paths resolve inside
    // the temporary content. Each entry is read as a file, so the art directory is expected to be
    // flat.
    for (const std::filesystem::directory_entry& art :
         std::filesystem::directory_iterator(std::filesystem::path(VELBRIN_CONTENT_DIR) / "art")) {
        std::ifstream in(art.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        Write(root / "content/art" / art.path().filename(), bytes.str());
    }
    {
        // The engine lives in this inner block, so it is destroyed before the content directory it
        // was given is removed.
        engine::EngineOptions options;
        options.content = root / "content";
        options.settingsPath = ":memory:";
        options.frameDuration = 1.0f / 60.0f;
        engine::Engine e(options, engine::MakeSdlBackend({.offscreen = true, .sound = false}));
        e.GetScenes().LoadScene("Language");
        // These frames stay outside the measurement, so the work of the first ones after loading
        // does not count towards the steady cost.
        for (int i = 0; i < 5; ++i)
            e.Frame();
        // Counts from here to the end of the loop, then divides by the frames drawn: 30
        // allocations over 10 frames give 3.
        uint64_t before = counting::allocations.load();
        uint64_t frames = 0;
        for (auto _ : state) {
            e.Frame();
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(counting::allocations.load() - before) / static_cast<double>(frames);
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LanguageScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
