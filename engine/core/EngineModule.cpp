#include "engine/core/EngineModule.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

namespace engine {
namespace {

// The image that holds this code: the engine's library, or an executable that carries the engine itself.
std::filesystem::path ThisImage() {
    Dl_info info{};
    link_map* image = nullptr;
    if (dladdr1(reinterpret_cast<const void*>(&ThisImage), &info, reinterpret_cast<void**>(&image),
                RTLD_DL_LINKMAP) == 0 ||
        !image)
        return {};
    if (image->l_name && *image->l_name)
        return image->l_name;
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

// Modules lie in the library folder beside the folder of the image that holds the engine: lib/ beside bin/
// installed, beside app/ and engine/ in the build tree.
std::filesystem::path ModulePath(const char* file) {
    std::filesystem::path dir = ThisImage().parent_path();
    if (dir.empty())
        return file;
    return dir / VELBRIN_MODULE_FOLDER / file;
}

}  // namespace

EngineModule::EngineModule(const char* file) : file_(file) {
    handle_ = dlopen(ModulePath(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        error_ = dlerror();
}

void* EngineModule::Find(const char* name, std::string& error) const {
    if (!handle_) {
        error = error_;
        return nullptr;
    }
    void* found = dlsym(handle_, name);
    if (!found)
        error = file_ + " lacks " + name;
    return found;
}

}  // namespace engine
