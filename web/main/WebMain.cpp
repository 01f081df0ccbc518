// The game in a browser page: the page's frame callback drives the engine's frame. Besides the game, the page
// can ask where an object is on the canvas (for a test that touches it), hand in typed text, and run a
// harness script instead of the game (`?run=SCRIPT` in the address, or posted to velbrin_web_run).
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/Harness.h"
#include "app/UiAccess.h"
#include "engine/backend/web/WebBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/WindowOptions.h"
#include "engine/runtime/BackendModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "toolkit/StoryEvents.h"

namespace {

// Where the page keeps the game's files: the data it downloaded, and the player's in IndexedDB.
constexpr const char* kContent = "/content";
constexpr const char* kSettings = "/data/settings.db";

std::unique_ptr<engine::Engine> game;

void Frame(void*) {
    game->Frame();
}

// The story's lines and the screens reached, on the page's console as the harness writes them.
void ShowStory() {
    using Line = engine::Event<const std::string&, const std::string&>::Handler;
    using Menu = engine::Event<const std::vector<std::string>&>::Handler;
    toolkit::StoryEvents::LineWritten().Add(
        Line::Closure([](const std::string& name, const std::string& text) {
            std::cout << "say: " << (name.empty() ? "" : name + ": ") << text << std::endl;
        }));
    toolkit::StoryEvents::MenuShown().Add(Menu::Closure([](const std::vector<std::string>& texts) {
        for (size_t i = 0; i < texts.size(); ++i)
            std::cout << "menu: " << i + 1 << ": " << texts[i] << std::endl;
    }));
    game->GetScenes().sceneLoaded.Add(engine::Event<engine::Scene&>::Handler::Closure(
        [](engine::Scene& s) { std::cout << "scene-loaded: " << s.Name() << std::endl; }));
}

}  // namespace

extern "C" {

/// "X Y": the object's place on the canvas in its pixels from the upper left; empty when no active object
/// of that name is on screen.
EMSCRIPTEN_KEEPALIVE const char* velbrin_web_where(const char* name) {
    static std::string place;
    place.clear();
    engine::SceneObject* object = game ? game->GetScenes().Find(name) : nullptr;
    if (!object)
        return place.c_str();
    if (auto p = ScreenPointOf(*game, *object)) {
        float height = game->GetBackend().ScreenSize().y;
        place = std::to_string(p->x) + " " + std::to_string(height - p->y);
    }
    return place.c_str();
}

/// A stored setting as text ("" when unset): what the player's data holds.
EMSCRIPTEN_KEEPALIVE const char* velbrin_web_setting(const char* key) {
    static std::string value;
    value = game && game->GetSettings().HasKey(key) ? game->GetSettings().GetString(key, "") : "";
    return value.c_str();
}

/// Text that the page's input element took.
EMSCRIPTEN_KEEPALIVE void velbrin_web_text(const char* utf8) {
    engine::WebBackend::PushText(utf8);
}

/// Runs a harness script headless, as `velbrin run` does, and gives its transcript.
EMSCRIPTEN_KEEPALIVE const char* velbrin_web_run(const char* script) {
    static std::string transcript;
    CommandLine cl;
    cl.options.content = kContent;
    std::istringstream in(script);
    std::ostringstream out;
    int status = Harness(cl, in, out).Run();
    transcript = out.str() + "exit: " + std::to_string(status) + "\n";
    return transcript.c_str();
}
}

// The page's address gives the flags of `velbrin play` (?seed=7 is --seed 7), or `run` for scripts.
int main(int argc, char** argv) {
    // The page runs scripts instead of the game: it calls velbrin_web_run when it has one.
    if (argc > 1 && std::string(argv[1]) == "run")
        return 0;
    CommandLine cl = CommandLine::Parse(argc, argv);
    if (!cl.error.empty()) {
        std::cerr << "velbrin: " << cl.error << std::endl;
        return 2;
    }
    engine::Log::AddSink([](const std::string& line) { std::cout << line << std::endl; });
    engine::EngineOptions options = cl.options;
    options.content = kContent;
    options.settingsPath = kSettings;
    std::string error;
    auto backend = engine::LoadWindowBackend(engine::WindowOptions{}, error);
    if (!backend) {
        std::cerr << "velbrin: cannot draw: " << error << std::endl;
        return 1;
    }
    game = std::make_unique<engine::Engine>(options, std::move(backend));
    ShowStory();
    game->GetScenes().LoadScene(0);
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
    return 0;
}
