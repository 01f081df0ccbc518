#include "app/Play.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "app/AdsFill.h"
#include "app/Backends.h"
#include "app/GameServices.h"
#include "app/Harness.h"
#include "app/StoryReload.h"
#include "app/WarningLine.h"
#include "engine/core/Log.h"
#include "engine/platform/WindowOptions.h"
#include "engine/runtime/BackendModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "game/story/DevelopmentOnly.h"
#include "game/story/SelfVoicing.h"

namespace {

// The road of a first start, with a picture of each step: splash, loading view, language screen, a tap on
// thai, continue, the menu hub, the name and hair colour, the greeting, the chapters, the game service's
// achievements over the menu, the menu again in December; then a whole picture puzzle from the menu: the
// help, the gallery, the advert on Play, the board, the last piece, the celebration and the result; then the
// chapters that the menu offers and the first lines of chapter 1.
// The puzzle is played with the shuffle of seed 7, whose turns the taps below undo.
const char* kFirstStart = R"(start
frames 20
screenshot splash.png
wait PanelLoad
screenshot loading.png
wait Btn-3
frames 30
screenshot language.png
click Btn-3
frames 1
screenshot language-thai.png
click Continue
frames 30
screenshot menu.png
click Play
frames 30
click Continue
frames 30
type InputName มะลิ
drag Handle 120 40 4
frames 2
screenshot name.png
click Done
frames 40
screenshot greeting.png
click Chapters
frames 20
screenshot chapters.png
click Back
frames 30
click ButtonLogros
frames 2
screenshot achievements.png
click CloseAchievements
frames 1
device date 2026-12-24 18:00
call MenuManager.OpenScene Menu
frames 2
click Play
frames 40
screenshot december.png
click Back
frames 30
click Puzzle
wait HelpClose
seconds 0.5
screenshot puzzle-help.png
click HelpClose
click Next
seconds 0.5
click Next
seconds 0.5
screenshot puzzle-gallery.png
device seed 7
click PlayButton
frames 2
screenshot puzzle-advert.png
click CloseAd
seconds 0.7
screenshot puzzle-board.png
dragto Piece-8 Slot-8 30
seconds 0.5
dragto Piece-7 Slot-7 30
seconds 0.5
dragto Piece-6 Slot-6 30
seconds 0.8
click Piece-6
seconds 0.3
click Piece-6
seconds 0.3
dragto Piece-6 Slot-6 30
seconds 0.5
dragto Piece-5 Slot-5 30
seconds 0.5
screenshot puzzle-mid.png
click Piece-4
seconds 0.3
click Piece-4
seconds 0.3
click Piece-4
seconds 0.3
dragto Piece-4 Slot-4 30
seconds 0.5
click Piece-3
seconds 0.3
click Piece-3
seconds 0.3
dragto Piece-3 Slot-3 30
seconds 0.5
click Piece-2
seconds 0.3
click Piece-2
seconds 0.3
dragto Piece-2 Slot-2 30
seconds 0.5
click Piece-1
seconds 0.3
click Piece-1
seconds 0.3
dragto Piece-1 Slot-1 30
seconds 0.5
click Piece-0
seconds 0.3
click Piece-0
seconds 0.3
dragto Piece-0 Slot-0 30
seconds 0.85
screenshot puzzle-celebration.png
seconds 1.4
screenshot puzzle-result.png
load Menu
frames 30
click Play
frames 40
click Chapters
frames 20
screenshot chapters-offered.png
click Btn-Capitulo1
frames 30
click CloseAd
seconds 1
read 3
seconds 1
screenshot chapter1.png
)";

// Turns the harness's transcript into what a player wants to read: the screens reached, the story's lines and
// the pictures taken. The full transcript stays the business of `velbrin run`.
class PlayerReport : public std::streambuf {
  public:
    explicit PlayerReport(std::ostream& out) : out_(out) {}

  protected:
    int overflow(int c) override {
        if (c == traits_type::eof())
            return traits_type::not_eof(c);
        if (c != '\n') {
            line_ += static_cast<char>(c);
            return c;
        }
        if (line_.starts_with("scene-loaded: "))
            out_ << "  screen: " << line_.substr(14) << '\n';
        else if (line_.starts_with("screenshot "))
            out_ << "    picture " << line_.substr(11) << '\n';
        else if (line_.starts_with("say: "))
            out_ << "    " << line_.substr(5) << '\n';
        else if (line_.starts_with("error: "))
            out_ << line_ << '\n';
        out_.flush();
        line_.clear();
        return c;
    }

  private:
    std::ostream& out_;
    std::string line_;
};

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

int PlayOffscreen(CommandLine cl) {
    std::cout
        << "No display found: playing the first start and a picture puzzle offscreen, pictures in out/\n";
    cl.screenshots = "out";
    std::istringstream script(kFirstStart);
    PlayerReport report(std::cout);
    std::ostream shown(&report);
    int status = Harness(cl, script, shown).Run();
    std::cout << (status == 0 ? "Done. " : "")
              << "To play in a window, run ./play on a desktop (where DISPLAY is set).\n";
    return status;
}

// Beside the settings, where a writer finds it after the window has closed.
void KeepALogFile(const CommandLine& cl) {
    const std::filesystem::path& settings = cl.options.settingsPath;
    if (settings == ":memory:")
        return;
    std::filesystem::path file =
        (settings.empty() ? engine::Settings::DefaultPath() : settings).parent_path() / "velbrin.log";
    std::string why;
    if (!engine::Log::WriteToFile(file, why))
        std::cerr << "velbrin: no log file " << file.string() << ": " << why << "\n";
}

}  // namespace

int Play(const CommandLine& cl) {
    KeepALogFile(cl);
    if (!HasDisplay())
        return PlayOffscreen(cl);
    engine::WindowOptions options;
    if (!ParseWindowSize(cl.window, options.width, options.height)) {
        std::cerr << "velbrin: --window needs WxH, for example 720x1280\n";
        return 2;
    }
    std::string error;
    auto backend = engine::LoadWindowBackend(options, error);
    if (!backend) {
        std::cerr << "velbrin: cannot draw: " << error << "\n";
        return 1;
    }
    if (backend->Headless())
        return PlayOffscreen(cl);
    // What opening the window logged, the renderer SDL chose among it, for whoever started the game.
    for (const std::string& line : engine::Log::Lines())
        std::cout << line << '\n';
    // From here on every line, as it comes, with its time and level.
    engine::Log::WriteToStandardError();
    engine::Engine engine(cl.options, std::move(backend));
    SelfVoicing::aloud = true;
    if (DevelopmentOnly::IsDevelopmentBuild() || cl.watch)
        WarningLine::AddTo(engine);
    if (cl.watch)
        StoryWatcher::AddTo(engine);
    if (cl.adsFill)
        SetAdsFill(*cl.adsFill);
    if (cl.signIn)
        SetSignIn(*cl.signIn);
    engine.GetScenes().LoadScene(0);
    engine.Run();
    return 0;
}
