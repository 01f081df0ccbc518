#include "engine/backend/sdl/AudioDrivers.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {
namespace {

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// PipeWire's socket, found where its client library looks: PIPEWIRE_REMOTE names it (a path, or a name in
// the first runtime folder that is set), else "pipewire-0".
bool PipeWireListens() {
    const char* remote = std::getenv("PIPEWIRE_REMOTE");
    std::filesystem::path name = remote && *remote ? remote : "pipewire-0";
    if (name.is_absolute())
        return Exists(name);
    for (const char* folder : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR"})
        if (const char* dir = std::getenv(folder); dir && *dir)
            return Exists(std::filesystem::path(dir) / name);
    return false;
}

}  // namespace

bool AudioDriverWorthTrying(std::string_view driver) {
    if (driver == "alsa" || driver == "sndio")
        return Exists("/dev/snd");
    if (driver == "dsp")
        return Exists("/dev/dsp");
    if (driver == "pipewire")
        return PipeWireListens();
    return driver != "disk" && driver != "dummy";
}

}  // namespace engine
