/*
 * A backend that draws nothing, makes no sound and delivers no input. Its sound output still keeps
 * time by the engine's clock, so code waiting for a clip to end goes on as usual. Opened URLs are
 * recorded and logged instead of being shown.
 */
#include "engine/backend/NullBackend.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

class NullBackend::Output : public AudioOutput {
public:
    void Play(uint64_t voice, const AudioClip& clip, float, bool loop) override {
        // Playing on a voice already in use replaces its entry, so its time starts over. A 2
        // second clip started at 10 ends at 12.
        voices_[voice] = {Engine::Get().Now() + clip.length, loop};
    }
    void Stop(uint64_t voice) override { voices_.erase(voice); }
    void SetVolume(uint64_t, float) override {}
    bool IsPlaying(uint64_t voice) const override {
        auto it = voices_.find(voice);
        // A looping voice counts as playing until Stop erases it; an unknown voice does not play.
        return it != voices_.end() && (it->second.loop || Engine::Get().Now() < it->second.ends);
    }

private:
    struct Voice {
        double ends;
        bool loop;
    };
    std::map<uint64_t, Voice> voices_;
};

NullBackend::NullBackend(Vec2 size) : size_(size), output_(std::make_unique<Output>()) {}
NullBackend::~NullBackend() = default;

void NullBackend::Poll(std::vector<InputEvent>&) {}
void NullBackend::Present(Engine&) {}

bool NullBackend::Screenshot(const std::filesystem::path&, std::string& error) {
    error = "screenshots need --screenshots (a drawing backend)";
    return false;
}

AudioOutput& NullBackend::GetAudioOutput() { return *output_; }

bool NullBackend::OpenURL(const std::string& url) {
    urls_.push_back(url);
    Log::Info("open URL " + url);
    return true;
}

}  // namespace engine
