/*
 * Plays music, ambience and one-shot sounds on four child audio sources created in OnLoad. The two
 * music sources take turns: PlayMusic fades out the one at current_ and starts the clip on the
 * other. StartFade records a fade, or applies it at once for zero seconds, and OnUpdate moves the
 * volumes through Step. StopMusic and StopAmbientSound also switch the fades off, so that no later
 * frame touches the volume.
 */
#include "toolkit/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/ToolkitManager.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<MusicManager>("MusicManager")
                              .Method("StopMusic", &MusicManager::StopMusic)
                              .Method("StopAmbientSound", &MusicManager::StopAmbientSound)
                              .Method("FadeOutMusic", &MusicManager::FadeOutMusic);

engine::AudioSource* NewSource(engine::SceneObject& owner, const char* name) {
    auto& child = owner.AddChild(std::make_unique<engine::SceneObject>(name));
    auto* source = child.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

}  // namespace

MusicManager* MusicManager::Get(const engine::Services& services) {
    ToolkitManager* manager = ToolkitManager::Find(services);
    return manager ? manager->GetComponent<MusicManager>() : nullptr;
}

void MusicManager::OnLoad() {
    music_[0] = NewSource(Owner(), "Music A");
    music_[1] = NewSource(Owner(), "Music B");
    ambience_ = NewSource(Owner(), "Ambience");
    sound_ = NewSource(Owner(), "Sound");
}

void MusicManager::StartFade(engine::AudioSource& source, Fade& fade, float to, float seconds,
                             bool stopAtEnd) {
    // Finishing here also keeps a zero length out of Step, which divides by it.
    if (seconds <= 0) {
        source.volume = to;
        fade.active = false;
        if (stopAtEnd)
            source.Stop();
        return;
    }
    // Starts from the present volume, so a fade that interrupts another goes on from where that
    // one stood, with no jump.
    fade = {source.volume, to, 0, seconds, stopAtEnd, true};
}

void MusicManager::Step(engine::AudioSource* source, Fade& fade, float dt) {
    if (!fade.active || !source)
        return;
    fade.time += dt;
    // Held at 1 so that a long frame cannot overshoot. Fading from 1 to 0 over 2 s, after 0.5 s t
    // is 0.25 and the volume 0.75.
    float t = fade.time >= fade.length ? 1 : fade.time / fade.length;
    source->volume = fade.from + (fade.to - fade.from) * t;
    if (t >= 1) {
        fade.active = false;
        if (fade.stopAtEnd)
            source->Stop();
    }
}

void MusicManager::OnUpdate() {
    float dt = GetServices().DeltaTime();
    Step(music_[0].Get(), musicFade_[0], dt);
    Step(music_[1].Get(), musicFade_[1], dt);
    Step(ambience_.Get(), ambienceFade_, dt);
}

void MusicManager::PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool loop, float fadeSeconds,
                             float volume) {
    engine::AudioSource* playing = music_[current_].Get();
    if (!playing || !clip)
        return;
    if (playing->clip == clip && playing->IsPlaying())
        return;
    if (playing->IsPlaying())
        StartFade(*playing, musicFade_[current_], 0, fadeSeconds, true);
    else
        playing->Stop();
    // The other source may still be fading out from an earlier change. It is taken over, and
    // StartFade below replaces or ends its old fade, including the stop at its end.
    current_ = 1 - current_;
    engine::AudioSource* next = music_[current_].Get();
    next->clip = std::move(clip);
    next->loop = loop;
    // Has to be set before StartFade, which takes the source's volume as its starting point.
    next->volume = fadeSeconds > 0 ? 0 : volume;
    next->Play();
    StartFade(*next, musicFade_[current_], volume, fadeSeconds, false);
}

void MusicManager::StopMusic() {
    for (int i = 0; i < 2; ++i) {
        musicFade_[i].active = false;
        if (music_[i])
            music_[i]->Stop();
    }
}

void MusicManager::FadeOutMusic(float fadeSeconds) {
    // Goes over both sources, because during a cross-fade the outgoing one is still playing too.
    for (int i = 0; i < 2; ++i)
        if (music_[i] && music_[i]->IsPlaying())
            StartFade(*music_[i], musicFade_[i], 0, fadeSeconds, true);
}

void MusicManager::PlayAmbianceSound(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume,
                                     float fadeSeconds) {
    if (!ambience_ || !clip)
        return;
    // Unlike music, ambience has one source, so a new clip replaces the old one at once and only
    // the new one fades in.
    ambience_->clip = std::move(clip);
    ambience_->loop = loop;
    ambience_->volume = fadeSeconds > 0 ? 0 : volume;
    ambience_->Play();
    StartFade(*ambience_, ambienceFade_, volume, fadeSeconds, false);
}

void MusicManager::StopAmbientSound() {
    ambienceFade_.active = false;
    if (ambience_)
        ambience_->Stop();
}

void MusicManager::FadeOutAmbience(float fadeSeconds) {
    if (ambience_ && ambience_->IsPlaying())
        StartFade(*ambience_, ambienceFade_, 0, fadeSeconds, true);
}

void MusicManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume) {
    if (!sound_ || !clip)
        return;
    // One source serves all sounds, so a new clip takes the place of the previous one.
    sound_->clip = std::move(clip);
    sound_->volume = volume;
    sound_->loop = false;
    sound_->Play();
}

engine::AudioSource* MusicManager::MusicSource() const {
    return music_[current_].Get();
}

engine::AudioSource* MusicManager::AmbienceSource() const {
    return ambience_.Get();
}

bool MusicManager::IsSoundPlaying() const {
    return sound_ && sound_->IsPlaying();
}

}  // namespace toolkit
