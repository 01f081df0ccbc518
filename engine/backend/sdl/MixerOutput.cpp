/*
 * Opens a sound device by trying SDL's audio drivers in turn, then plays voices on mixer channels.
 * Playing a voice looks up or loads its clip's chunk, takes an idle channel and records the pair
 * in a map that the later stop, volume and query calls go through. Entries of voices that ended by
 * themselves stay in that map, so each lookup also asks the mixer whether the channel still plays.
 */
#include "engine/backend/sdl/MixerOutput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/AudioDrivers.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Services.h"

namespace engine {
namespace {

bool OpenDevice(const std::string& driver) {
    // SDL reads the hint when the audio subsystem starts, so it has to be set first.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return true;
    // Undoes the init above, so that the next driver tried starts afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int MixVolume(float volume) {
    // Scales 0..1 to the mixer's 0..128: 0.5 gives 64, and 1.5 is clamped to 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(std::string& why) {
    why = "no driver found a device";
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        std::string driver = SDL_GetAudioDriver(i);
        if (!AudioDriverWorthTrying(driver))
            continue;
        if (OpenDevice(driver)) {
            Mix_AllocateChannels(16);
            return std::make_unique<MixerOutput>();
        }
        why = driver + ": " + SDL_GetError();
    }
    return nullptr;
}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    // Clips that failed to load are kept as null.
    for (auto& [path, chunk] : chunks_)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::Chunk(const AudioClip& clip) {
    auto found = chunks_.find(clip.path);
    if (found != chunks_.end())
        return found->second;
    // A clip made in code rather than loaded from the content names its file as it is.
    const Services* services = clip.FindServices();
    std::filesystem::path file =
        services ? services->GetAssets().Root() / clip.path : std::filesystem::path(clip.path);
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk)
        Log::Info("Cannot play " + clip.path + ": " + Mix_GetError());
    // A failed load is stored too, so a missing file is tried and logged only once.
    chunks_[clip.path] = chunk;
    return chunk;
}

int MixerOutput::ChannelOf(uint64_t voice) const {
    auto it = channels_.find(voice);
    return it != channels_.end() && Mix_Playing(it->second) ? it->second : -1;
}

int MixerOutput::FreeChannel() {
    int count = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < count; ++channel)
        if (!Mix_Playing(channel))
            return channel;
    // With all 16 channels busy this grows them to 32, and channel 16, the first new one, is
    // returned.
    Mix_AllocateChannels(count * 2);
    return count;
}

void MixerOutput::Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) {
    Stop(voice);
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk)
        return;
    int channel = FreeChannel();
    // A finished voice may still be mapped to this channel; left there, it would seem to play
    // again and could stop or change the new sound.
    std::erase_if(channels_, [&](const auto& entry) { return entry.second == channel; });
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Info("Cannot play " + clip.path + ": " + Mix_GetError());
        return;
    }
    channels_[voice] = channel;
}

void MixerOutput::Stop(uint64_t voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_HaltChannel(channel);
    channels_.erase(voice);
}

void MixerOutput::SetVolume(uint64_t voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

bool MixerOutput::IsPlaying(uint64_t voice) const {
    return ChannelOf(voice) >= 0;
}

}  // namespace engine
