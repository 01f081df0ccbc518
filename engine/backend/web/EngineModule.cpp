#include "engine/core/EngineModule.h"

#include <cstring>

#include "engine/audio/SoundFileInfo.h"
#include "engine/backend/sdl/FontTextMeasure.h"
#include "engine/backend/web/WebBackend.h"

// The functions the desktop loads from its modules: a web program is one image, with all of them linked in.
namespace engine {
namespace {

struct Entry {
    const char* name;
    void* function;
};

const Entry kLinked[] = {
    {"velbrin_make_window_backend", reinterpret_cast<void*>(&velbrin_make_web_backend)},
    {"velbrin_make_text_measure", reinterpret_cast<void*>(&velbrin_make_text_measure)},
    {"velbrin_read_wav_info", reinterpret_cast<void*>(&velbrin_read_wav_info)},
    {"velbrin_read_ogg_info", reinterpret_cast<void*>(&velbrin_read_ogg_info)},
};

}  // namespace

EngineModule::EngineModule(const char* file) : file_(file) {}

void* EngineModule::Find(const char* name, std::string& error) const {
    for (const Entry& entry : kLinked)
        if (std::strcmp(entry.name, name) == 0)
            return entry.function;
    error = file_ + " lacks " + name;
    return nullptr;
}

}  // namespace engine
