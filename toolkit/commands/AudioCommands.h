#pragma once

#include <memory>

#include "engine/scene/Routine.h"
#include "toolkit/Command.h"

namespace engine {
class AudioClip;
}

namespace toolkit {

class MusicManager;

/// The look every audio command shares in the flowchart listing.
class AudioCommand : public Command {
  public:
    Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};

/// A clip faded in on one of the music manager's looping channels; the command names the channel.
class PlayOnChannel : public AudioCommand {
  public:
    std::shared_ptr<engine::AudioClip> clip;
    float fadeDuration = 1;
    float volume = 1;
    bool loop = true;

    void OnEnter() final;
    std::string GetSummary() const final;

  private:
    virtual void Play(MusicManager& music) = 0;
};

/// Stops one of the music manager's looping channels, fading out when given a duration.
class StopChannel : public AudioCommand {
  public:
    float fadeDuration = 0;

    void OnEnter() final;

  private:
    virtual void FadeOut(MusicManager& music) = 0;
    virtual void Stop(MusicManager& music) = 0;
};

/// Plays music on the music manager, cross-fading from what plays.
class PlayMusic : public PlayOnChannel {
    void Play(MusicManager& music) override;
};

class StopMusic : public StopChannel {
    void FadeOut(MusicManager& music) override;
    void Stop(MusicManager& music) override;
};

/// A looping sound under the music: wind, rain, a room.
class PlayAmbience : public PlayOnChannel {
    void Play(MusicManager& music) override;
};

class StopAmbience : public StopChannel {
    void FadeOut(MusicManager& music) override;
    void Stop(MusicManager& music) override;
};

/// A sound once; with wait, the story goes on when it has ended (at once when skipping).
class PlaySound : public AudioCommand {
  public:
    std::shared_ptr<engine::AudioClip> soundClip;
    float volume = 1;
    bool wait = false;

    void OnEnter() override;
    std::string GetSummary() const override;
    void OnStopExecuting() override;

  private:
    engine::Routine WaitForEnd();
    engine::RoutineHandle routine_;
};

}  // namespace toolkit
