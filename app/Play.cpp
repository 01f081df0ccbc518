#include "app/Play.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "app/AdsFill.h"
#include "app/Backends.h"
#include "app/GameServices.h"
#include "app/Harness.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

// The road of a first start, with a picture of each step: splash, loading view, language screen, a tap on
// thai, continue, the menu hub, the name and hair colour, the greeting, the chapters, the game service's
// achievements over the menu, and the menu again in December.
const char* kFirstStart = R"(start
frames 20
screenshot splash.png
wait PanelLoad
screenshot loading.png
wait Btn-3
frames 2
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
print settings
)";

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

int PlayOffscreen(CommandLine cl) {
    std::cout << "No display found: playing the first start offscreen, screenshots in out/\n";
    cl.screenshots = "out";
    std::istringstream script(kFirstStart);
    return Harness(cl, script, std::cout).Run();
}

}  // namespace

int Play(const CommandLine& cl) {
    if (!HasDisplay())
        return PlayOffscreen(cl);
    engine::SdlOptions options;
    if (!ParseWindowSize(cl.window, options.width, options.height)) {
        std::cerr << "velbrin: --window needs WxH, for example 720x1280\n";
        return 2;
    }
    auto backend = engine::MakeSdlBackend(options);
    if (backend->Headless())
        return PlayOffscreen(cl);
    engine::Engine engine(cl.options, std::move(backend));
    if (cl.adsFill)
        SetAdsFill(*cl.adsFill);
    if (cl.signIn)
        SetSignIn(*cl.signIn);
    engine.GetScenes().LoadScene(0);
    engine.Run();
    return 0;
}
