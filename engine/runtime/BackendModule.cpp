#include "engine/runtime/BackendModule.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

using MakeBackend = Backend* (*)(const WindowOptions*);
using MakeTextMeasure = TextMeasure* (*)();

constexpr const char* kModule = "libvelbrin_engine_sdl.so";

// The image that holds this code: the engine's library, or an executable that carries the engine itself.
std::filesystem::path ThisImage() {
    Dl_info info{};
    link_map* image = nullptr;
    if (dladdr1(reinterpret_cast<const void*>(&LoadWindowBackend), &info, reinterpret_cast<void**>(&image),
                RTLD_DL_LINKMAP) == 0 ||
        !image)
        return {};
    if (image->l_name && *image->l_name)
        return image->l_name;
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

// The backend's library lies beside the engine's library, or in lib/ beside an executable's folder (bin/ and
// lib/ installed, app/ and lib/ in the build tree).
std::filesystem::path ModulePath() {
    std::filesystem::path dir = ThisImage().parent_path();
    if (dir.empty())
        return kModule;
    std::error_code ec;
    if (std::filesystem::exists(dir / kModule, ec))
        return dir / kModule;
    return dir.parent_path() / "lib" / kModule;
}

struct Module {
    MakeBackend make = nullptr;
    MakeTextMeasure measure = nullptr;
    std::string error;
};

Module Load() {
    Module m;
    void* handle = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        m.error = dlerror();
        return m;
    }
    m.make = reinterpret_cast<MakeBackend>(dlsym(handle, "velbrin_make_window_backend"));
    m.measure = reinterpret_cast<MakeTextMeasure>(dlsym(handle, "velbrin_make_text_measure"));
    if (!m.make || !m.measure)
        m.error = std::string(kModule) + " lacks velbrin_make_window_backend or velbrin_make_text_measure";
    return m;
}

// Loaded once and kept for the life of the process: its code runs until the last object made by it is gone.
const Module& Loaded() {
    static const Module module = Load();
    return module;
}

}  // namespace

std::unique_ptr<Backend> LoadWindowBackend(const WindowOptions& options, std::string& error) {
    const Module& module = Loaded();
    if (!module.make) {
        error = module.error;
        return nullptr;
    }
    return std::unique_ptr<Backend>(module.make(&options));
}

std::unique_ptr<TextMeasure> LoadTextMeasure(std::string& error) {
    const Module& module = Loaded();
    if (!module.measure) {
        error = module.error;
        return nullptr;
    }
    return std::unique_ptr<TextMeasure>(module.measure());
}

}  // namespace engine
