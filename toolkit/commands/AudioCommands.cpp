/*
 * Registers the audio commands with the names and parameters a story uses, and runs them on the
 * music manager. The channel commands share their OnEnter in two base classes, which look up the
 * manager, call the subclass's hook and go on at once. Without a manager they do nothing but
 * continue, so a story also runs where there is no sound. Only a sound told to wait holds its
 * block, through a routine that polls the manager.
 */
#include "toolkit/commands/AudioCommands.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Services.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/MusicManager.h"
#include "toolkit/StorySession.h"

namespace toolkit {

namespace {

// The music and ambience commands differ only in their names and the name of their clip.
template <class T>
RegisterCommand<T> RegisterPlay(CommandMeta meta, std::string clipField) {
    return RegisterCommand<T>(std::move(meta))
        .Positional(std::move(clipField), &T::clip)
        .Required()
        .Param("fade", &T::fadeDuration)
        .Param("volume", &T::volume)
        .Param("loop", &T::loop);
}

template <class T>
RegisterCommand<T> RegisterStop(CommandMeta meta) {
    return RegisterCommand<T>(std::move(meta)).Param("fade", &T::fadeDuration);
}

const auto playMusic = RegisterPlay<PlayMusic>({.name = "Play Music",
                                                .category = "Audio",
                                                .help = "Plays music, cross-fading from the music playing.",
                                                .keyword = "music"},
                                               "musicClip");
const auto stopMusic = RegisterStop<StopMusic>(
    {.name = "Stop Music", .category = "Audio", .help = "Stops the music.", .keyword = "music stop"});
const auto playAmbience = RegisterPlay<PlayAmbience>({.name = "Play Ambience",
                                                      .category = "Audio",
                                                      .help = "Plays a looping sound under the music.",
                                                      .keyword = "ambience"},
                                                     "ambienceClip");
const auto stopAmbience = RegisterStop<StopAmbience>({.name = "Stop Ambience",
                                                      .category = "Audio",
                                                      .help = "Stops the ambience sound.",
                                                      .keyword = "ambience stop"});
const auto playSound =
    RegisterCommand<PlaySound>(
        {.name = "Play Sound", .category = "Audio", .help = "Plays a sound once.", .keyword = "sound"})
        .Positional("soundClip", &PlaySound::soundClip)
        .Required()
        .Param("volume", &PlaySound::volume)
        .Param("wait", &PlaySound::wait);

// Null when the flowchart has no services or no manager is found; callers must check.
MusicManager* Music(const Command& command) {
    const engine::Services* services = command.GetFlowchart().FindServices();
    return services ? MusicManager::Get(*services) : nullptr;
}

std::string ClipName(const std::shared_ptr<engine::AudioClip>& clip) {
    return clip ? clip->path : "(no clip)";
}

}  // namespace

void PlayOnChannel::OnEnter() {
    if (MusicManager* m = Music(*this))
        Play(*m);
    Continue();
}

std::string PlayOnChannel::GetSummary() const {
    return ClipName(clip);
}

void StopChannel::OnEnter() {
    // The default duration of 0 stops at once, while 1.5 fades out; a negative one also counts as
    // no fade.
    if (MusicManager* m = Music(*this))
        fadeDuration > 0 ? FadeOut(*m) : Stop(*m);
    Continue();
}

void PlayMusic::Play(MusicManager& music) {
    music.PlayMusic(clip, loop, fadeDuration, volume);
}

void StopMusic::FadeOut(MusicManager& music) {
    music.FadeOutMusic(fadeDuration);
}

void StopMusic::Stop(MusicManager& music) {
    music.StopMusic();
}

void PlayAmbience::Play(MusicManager& music) {
    // Volume comes before the fade here, but after it in PlayMusic. Both are floats, so the
    // compiler would not notice them swapped.
    music.PlayAmbianceSound(clip, loop, volume, fadeDuration);
}

void StopAmbience::FadeOut(MusicManager& music) {
    music.FadeOutAmbience(fadeDuration);
}

void StopAmbience::Stop(MusicManager& music) {
    music.StopAmbientSound();
}

void PlaySound::OnEnter() {
    MusicManager* m = Music(*this);
    if (m)
        m->PlaySound(soundClip, volume);
    // The test for m must come before the session is asked for: without services m is null, and
    // GetServices is then not reached. Skipping everything does not wait, though the sound has
    // been started.
    if (!wait || !m || StorySession::Of(GetFlowchart().GetServices()).Preferences().Skip() == SkipMode::All) {
        Continue();
        return;
    }
    // The handle is kept so that OnStopExecuting can end the wait.
    routine_ = GetFlowchart().StartRoutine(WaitForEnd());
}

engine::Routine PlaySound::WaitForEnd() {
    // Yields before the first check, so Continue comes a frame after OnEnter at the earliest, even
    // when no sound is playing by then.
    co_await engine::NextFrame{};
    // The manager is looked up anew each time, as it may be gone after a frame; the wait then ends
    // and the story goes on.
    while (Music(*this) && Music(*this)->IsSoundPlaying())
        co_await engine::NextFrame{};
    Continue();
}

void PlaySound::OnStopExecuting() {
    // Empties the handle before stopping the routine, so that a second call finds nothing to stop.
    if (routine_)
        GetFlowchart().StopRoutine(std::exchange(routine_, {}));
}

std::string PlaySound::GetSummary() const {
    return ClipName(soundClip) + (wait ? " (wait)" : "");
}

}  // namespace toolkit
