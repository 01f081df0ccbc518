// A flowchart of 1,000 say lines (speakers, a substituted name, rich-text and custom tags) played in skip
// mode through the real frame loop: one line written per frame, as a player skipping sees it. Prints
// microseconds and heap allocations per line once warm; drawn, also the floor of a line's frame measured in
// the same run and the ratio to it. With --cold VELBRIN it also times `VELBRIN run` from
// its start to the first written line of the sample scene. Usage: lines1000 [--draw] [--content DIR] [--cold
// PATH]   (--draw: SDL's offscreen renderer at 720 x 1280)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Delegate.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "support/CountingAllocator.h"
#include "support/DrawnFloor.h"
#include "toolkit/Flowchart.h"
#include "toolkit/StoryEvents.h"
#include "toolkit/StorySession.h"

namespace {

// Sets the length of the story, the divisor of the per-line figures and, times four, the limit on
// frames in one pass.
constexpr int kLines = 1000;

// Without the build's definition the folder is relative to the working directory. The --content
// option overrides either.
std::filesystem::path DefaultContent() {
#ifdef VELBRIN_CONTENT_DIR
    return VELBRIN_CONTENT_DIR;
#else
    return "content";
#endif
}

// Builds the story as text for LoadStory. The block header "Lines" has to match the name that main
// passes to ExecuteBlock, and the variables and tags used by the texts are declared ahead of it.
std::string Story() {
    std::string s =
        "@flowchart bench\n@character Lia name=\"Lía\" color=#E07A5F\n@character Teo color=#3D85C6\n"
        "@var PlayerName = \"Mali\"\n@var n = 0\n"
        "@tag shout start=\"{!}\" end=\"{/!}\" open=\"<b>\" close=\"</b>\"\n== Lines\n";
    const char* texts[] = {
        "¡Hola, {$PlayerName}! ¿Vienes al ensayo de esta tarde en el faro?",
        "{!}¡No puede ser!{/!} Otra vez se ha ido la luz en toda la sala de música.",
        "สวัสดี {$PlayerName} วันนี้ลมแรงมาก เราไปเล่นว่าวกันไหม",
        "La marea sube despacio y el viento trae <i>olor a sal</i> y a madera mojada.",
    };
    const char* speakers[] = {"Lia", "Teo", "", "Lia"};
    for (int i = 0; i < kLines; ++i) {
        const char* who = speakers[i % 4];
        s += (*who ? std::string(who) : std::string()) + ": " + texts[i % 4] + "  #b" + std::to_string(i) +
             "\n";
    }
    return s;
}

/// Seconds from the start of `velbrin run` to its first "say:" line; negative when it never comes.
double ColdStart(const std::string& velbrin, const std::filesystem::path& content) {
    // The process id keeps the scripts of simultaneous runs apart.
    std::string script = "/tmp/lines1000-cold-" + std::to_string(::getpid()) + ".run";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs("load StoryDemo\nframes 600\n", f);
        std::fclose(f);
    }
    std::string command = velbrin + " run " + script + " --content " + content.string();
    // The clock starts before popen, so the time includes starting the shell and the process.
    auto start = std::chrono::steady_clock::now();
    FILE* out = ::popen(command.c_str(), "r");
    // Stays negative when popen fails or no line begins with "say:", which main reports as a
    // failure.
    double seconds = -1;
    char line[4096];
    // Reads on to the end of the output after the first match, so the child can finish writing
    // without meeting a full or closed pipe. The test for a negative time lets only the first
    // match set the result.
    while (out && std::fgets(line, sizeof line, out))
        if (seconds < 0 && std::strncmp(line, "say:", 4) == 0)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (out)
        ::pclose(out);
    // By now pclose has waited for the child, so nothing still needs the script.
    std::filesystem::remove(script);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    bool draw = false;
    std::string cold;
    std::filesystem::path content = DefaultContent();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--draw") == 0) {
            draw = true;
        } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            content = argv[++i];
        } else if (std::strcmp(argv[i], "--cold") == 0 && i + 1 < argc) {
            cold = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--draw] [--content DIR] [--cold VELBRIN]\n", argv[0]);
            return 2;
        }
    }
    auto settings =
        std::filesystem::temp_directory_path() / ("lines1000-" + std::to_string(::getpid()) + ".db");
    auto [backend, drawn] = MakeBenchBackend(draw);
    if (!backend) {
        std::fprintf(stderr, "lines1000: no drawing backend\n");
        return 1;
    }
    int status = 0;
    {
        engine::Engine e({.content = content, .settingsPath = settings, .frameDuration = 1.0f / 60},
                         std::move(backend));
        toolkit::StorySession& session = toolkit::StorySession::Of(e.GetServices());
        session.Preferences().SetSkip(toolkit::SkipMode::All);
        int written = 0;
        auto counter = engine::Delegate<void(const std::string&, const std::string&)>::Closure(
            [&written](const std::string&, const std::string&) { ++written; });
        toolkit::StoryEvents::LineWritten().Add(counter);
        auto* flowchart = e.GetScenes().CreateObject("Flowchart").AddComponent<toolkit::Flowchart>();
        flowchart->runOnStart = false;
        if (!flowchart->LoadStory(Story(), &e.GetAssets()).empty()) {
            std::fprintf(stderr, "lines1000: the story does not parse\n");
            return 1;
        }
        DrawnFloor floor(drawn);
        auto play = [&](int lines, bool sampled) {
            written = 0;
            session.skipping = true;
            flowchart->ExecuteBlock("Lines");
            for (int frame = 0; written < lines && frame < 4 * kLines; ++frame) {
                e.Frame();
                if (sampled && frame % 20 == 19)
                    floor.Sample();
            }
            flowchart->StopAllBlocks();
        };
        play(kLines, false);  // warm: every glyph, texture and buffer has been made once
        uint64_t allocationsBefore = counting::allocations.load();
        auto start = std::chrono::steady_clock::now();
        play(kLines, true);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - floor.Spent();
        uint64_t allocations = counting::allocations.load() - allocationsBefore;
        if (written < kLines) {
            std::fprintf(stderr, "lines1000: only %d lines were written\n", written);
            status = 1;
        }
        std::printf("lines1000%s: %d lines skipped: %.1f us per line, %.1f heap allocations per line\n",
                    draw ? " --draw" : "", written, seconds * 1e6 / kLines,
                    static_cast<double>(allocations) / kLines);
        floor.Print("lines1000", seconds / kLines, "line");
        toolkit::StoryEvents::LineWritten().Remove(counter);
    }
    std::filesystem::remove(settings);
    if (!cold.empty()) {
        double seconds = ColdStart(cold, content);
        if (seconds < 0) {
            std::fprintf(stderr, "lines1000: %s run wrote no line\n", cold.c_str());
            return 1;
        }
        std::printf("cold start of velbrin run to the first written line: %.0f ms\n", seconds * 1e3);
    }
    return status;
}
