#include "engine/runtime/BackendModule.h"

#include "engine/core/EngineModule.h"

namespace engine {
namespace {

using MakeBackend = Backend* (*)(const WindowOptions*);
using MakeTextMeasure = TextMeasure* (*)();

// Loaded once and kept for the life of the process: its code runs until the last object made by it is gone.
const EngineModule& Loaded() {
    static const EngineModule module("libvelbrin_engine_sdl.so");
    return module;
}

}  // namespace

std::unique_ptr<Backend> LoadWindowBackend(const WindowOptions& options, std::string& error) {
    auto make = reinterpret_cast<MakeBackend>(Loaded().Find("velbrin_make_window_backend", error));
    return make ? std::unique_ptr<Backend>(make(&options)) : nullptr;
}

std::unique_ptr<TextMeasure> LoadTextMeasure(std::string& error) {
    auto measure = reinterpret_cast<MakeTextMeasure>(Loaded().Find("velbrin_make_text_measure", error));
    return measure ? std::unique_ptr<TextMeasure>(measure()) : nullptr;
}

}  // namespace engine
