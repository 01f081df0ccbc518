/*
 * Stands in for window, input and sound device: polling adds no events, presenting draws nothing,
 * and URLs are recorded and logged as if opened.
 */
#include "engine/backend/null/NullBackend.h"

#include <map>

#include "engine/audio/SilentOutput.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

NullBackend::NullBackend(Vec2 size) : size_(size), output_(std::make_unique<SilentOutput>()) {}
// Defaulted here because the header only declares SilentOutput, and unique_ptr needs the full type
// to delete it.
NullBackend::~NullBackend() = default;

void NullBackend::Poll(std::vector<InputEvent>&) {}
void NullBackend::Present(Engine&) {}

bool NullBackend::Screenshot(const std::filesystem::path&, std::string& error) {
    error = "screenshots need --screenshots (a drawing backend)";
    return false;
}

AudioOutput& NullBackend::GetAudioOutput() {
    return *output_;
}

bool NullBackend::OpenURL(const std::string& url) {
    urls_.push_back(url);
    Log::Info("open URL " + url);
    return true;
}

}  // namespace engine
