#include "engine/runtime/BackendModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

using MakeBackend = Backend* (*)(const WindowOptions*);
using MakeTextMeasure = TextMeasure* (*)();

constexpr const char* kModule = "libvelbrin_engine_sdl.so";

// The backend's library lies beside this one, in the build tree as in an installed layout.
std::filesystem::path ModulePath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&LoadWindowBackend), &info) == 0 || !info.dli_fname)
        return kModule;
    return std::filesystem::path(info.dli_fname).parent_path() / kModule;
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
