/*
 * Forwards to an output that the first Play chooses: the mixer if a device opens, else a silent
 * one. The choice then holds for the object's life, so a device is not looked for again.
 */
#include "engine/backend/sdl/OnDemandOutput.h"

#include <string>

#include "engine/audio/SilentOutput.h"
#include "engine/backend/sdl/MixerOutput.h"
#include "engine/core/Log.h"

namespace engine {

void OnDemandOutput::Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) {
    if (!output_) {
        std::string why;
        output_ = MixerOutput::Open(why);
        if (!output_) {
            Log::Info("No sound device (" + why + "): playing silently");
            output_ = std::make_unique<SilentOutput>();
        }
    }
    output_->Play(voice, clip, volume, loop);
}

void OnDemandOutput::Stop(uint64_t voice) {
    // Before the first Play there is no voice to stop.
    if (output_)
        output_->Stop(voice);
}

void OnDemandOutput::SetVolume(uint64_t voice, float volume) {
    if (output_)
        output_->SetVolume(voice, volume);
}

bool OnDemandOutput::IsPlaying(uint64_t voice) const {
    return output_ && output_->IsPlaying(voice);
}

void OnDemandOutput::Advance(float seconds) {
    if (output_)
        output_->Advance(seconds);
}

}  // namespace engine
