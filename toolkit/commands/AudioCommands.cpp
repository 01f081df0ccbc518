#include "toolkit/commands/AudioCommands.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Services.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/MusicManager.h"
#include "toolkit/StoryPreferences.h"

namespace toolkit {

namespace {

const auto playMusic =
    RegisterCommand<PlayMusic>({.name = "Play Music",
                                .category = "Audio",
                                .help = "Plays music, cross-fading from the music playing.",
                                .keyword = "music"})
        .Positional("musicClip", &PlayMusic::musicClip)
        .Param("fade", &PlayMusic::fadeDuration)
        .Param("volume", &PlayMusic::volume)
        .Param("loop", &PlayMusic::loop);
const auto stopMusic =
    RegisterCommand<StopMusic>(
        {.name = "Stop Music", .category = "Audio", .help = "Stops the music.", .keyword = "music stop"})
        .Param("fade", &StopMusic::fadeDuration);
const auto playAmbience = RegisterCommand<PlayAmbience>({.name = "Play Ambience",
                                                         .category = "Audio",
                                                         .help = "Plays a looping sound under the music.",
                                                         .keyword = "ambience"})
                              .Positional("ambienceClip", &PlayAmbience::ambienceClip)
                              .Param("fade", &PlayAmbience::fadeDuration)
                              .Param("volume", &PlayAmbience::volume)
                              .Param("loop", &PlayAmbience::loop);
const auto stopAmbience = RegisterCommand<StopAmbience>({.name = "Stop Ambience",
                                                         .category = "Audio",
                                                         .help = "Stops the ambience sound.",
                                                         .keyword = "ambience stop"})
                              .Param("fade", &StopAmbience::fadeDuration);
const auto playSound =
    RegisterCommand<PlaySound>(
        {.name = "Play Sound", .category = "Audio", .help = "Plays a sound once.", .keyword = "sound"})
        .Positional("soundClip", &PlaySound::soundClip)
        .Param("volume", &PlaySound::volume)
        .Param("wait", &PlaySound::wait);

std::string ClipName(const std::shared_ptr<engine::AudioClip>& clip) {
    return clip ? clip->path : "(no clip)";
}

}  // namespace

void PlayMusic::OnEnter() {
    if (MusicManager* m = MusicManager::Get())
        m->PlayMusic(musicClip, loop, fadeDuration, volume);
    Continue();
}

std::string PlayMusic::GetSummary() const {
    return ClipName(musicClip);
}

void StopMusic::OnEnter() {
    if (MusicManager* m = MusicManager::Get())
        fadeDuration > 0 ? m->FadeOutMusic(fadeDuration) : m->StopMusic();
    Continue();
}

void PlayAmbience::OnEnter() {
    if (MusicManager* m = MusicManager::Get())
        m->PlayAmbianceSound(ambienceClip, loop, volume, fadeDuration);
    Continue();
}

std::string PlayAmbience::GetSummary() const {
    return ClipName(ambienceClip);
}

void StopAmbience::OnEnter() {
    if (MusicManager* m = MusicManager::Get())
        fadeDuration > 0 ? m->FadeOutAmbience(fadeDuration) : m->StopAmbientSound();
    Continue();
}

void PlaySound::OnEnter() {
    MusicManager* m = MusicManager::Get();
    if (m)
        m->PlaySound(soundClip, volume);
    if (!wait || !m || StoryPreferences::Skip(GetFlowchart().GetServices().GetSettings()) == SkipMode::All) {
        Continue();
        return;
    }
    routine_ = GetFlowchart().StartRoutine(WaitForEnd());
}

engine::Routine PlaySound::WaitForEnd() {
    co_await engine::NextFrame{};
    while (MusicManager::Get() && MusicManager::Get()->IsSoundPlaying())
        co_await engine::NextFrame{};
    Continue();
}

void PlaySound::OnStopExecuting() {
    if (routine_)
        GetFlowchart().StopRoutine(std::exchange(routine_, {}));
}

std::string PlaySound::GetSummary() const {
    return ClipName(soundClip) + (wait ? " (wait)" : "");
}

}  // namespace toolkit
