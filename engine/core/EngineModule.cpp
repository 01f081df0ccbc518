#include "engine/core/EngineModule.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <filesystem>

namespace engine {
namespace {

struct ImageSearch {
    uintptr_t address;
    const char* name = nullptr;
};

int FindImage(dl_phdr_info* info, size_t, void* data) {
    auto* search = static_cast<ImageSearch*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && search->address >= start &&
            search->address < start + segment.p_memsz) {
            search->name = info->dlpi_name;
            return 1;
        }
    }
    return 0;
}

// The image that holds this code: the engine's library, or an executable that carries the engine itself.
// (dladdr would also look for the nearest symbol: a walk over the executable's thousands of exported ones.)
std::filesystem::path ThisImage() {
    ImageSearch search{reinterpret_cast<uintptr_t>(&ThisImage)};
    if (dl_iterate_phdr(FindImage, &search) == 0 || !search.name)
        return {};
    if (*search.name)
        return search.name;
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
