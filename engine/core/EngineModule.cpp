#include "engine/core/EngineModule.h"

#include <dlfcn.h>

#include <filesystem>

namespace engine {
namespace {

std::filesystem::path BesideEngine(const char* file) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&BesideEngine), &info) == 0 || !info.dli_fname)
        return file;
    return std::filesystem::path(info.dli_fname).parent_path() / file;
}

}  // namespace

EngineModule::EngineModule(const char* file) : file_(file) {
    handle_ = dlopen(BesideEngine(file).c_str(), RTLD_NOW | RTLD_LOCAL);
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
