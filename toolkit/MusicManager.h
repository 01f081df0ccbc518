#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace toolkit {

/// Music and ambience on sources of their own (music cross-fades between two), and one-shot sounds.
class MusicManager : public engine::Behaviour {
  public:
    /// The manager of the engine's toolkit manager object; null when there is none.
    static MusicManager* Get(const engine::Services& services);

    /// Cross-fades from the music playing to clip over fadeSeconds (at once for 0).
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool loop, float fadeSeconds, float volume = 1);
    void StopMusic();
    void FadeOutMusic(float fadeSeconds);
    void PlayAmbianceSound(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume,
                           float fadeSeconds = 0);
    void StopAmbientSound();
    void FadeOutAmbience(float fadeSeconds);
    /// Once, beside music and ambience.
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume);
    bool IsSoundPlaying() const;

    engine::AudioSource* MusicSource() const;
    engine::AudioSource* AmbienceSource() const;

    void OnLoad() override;
    void OnUpdate() override;

  private:
    struct Fade {
        float from = 0, to = 0, time = 0, length = 0;
        bool stopAtEnd = false;
        bool active = false;
    };
    void StartFade(engine::AudioSource& source, Fade& fade, float to, float seconds, bool stopAtEnd);
    static void Step(engine::AudioSource* source, Fade& fade, float dt);

    engine::Ref<engine::AudioSource> music_[2];
    Fade musicFade_[2];
    engine::Ref<engine::AudioSource> ambience_;
    Fade ambienceFade_;
    engine::Ref<engine::AudioSource> sound_;
    int current_ = 0;
};

}  // namespace toolkit
