#pragma once

#include <memory>

#include "engine/scene/Routine.h"
#include "toolkit/Command.h"

namespace engine {
class AudioClip;
}

namespace toolkit {

/// Plays music on the music manager, cross-fading from what plays.
class PlayMusic : public Command {
  public:
    std::shared_ptr<engine::AudioClip> musicClip;
    float fadeDuration = 1;
    float volume = 1;
    bool loop = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};

class StopMusic : public Command {
  public:
    float fadeDuration = 0;

    void OnEnter() override;
    Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};

/// A looping sound under the music: wind, rain, a room.
class PlayAmbience : public Command {
  public:
    std::shared_ptr<engine::AudioClip> ambienceClip;
    float fadeDuration = 1;
    float volume = 1;
    bool loop = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};

class StopAmbience : public Command {
  public:
    float fadeDuration = 0;

    void OnEnter() override;
    Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};

/// A sound once; with wait, the story goes on when it has ended (at once when skipping).
class PlaySound : public Command {
  public:
    std::shared_ptr<engine::AudioClip> soundClip;
    float volume = 1;
    bool wait = false;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
    void OnStopExecuting() override;

  private:
    engine::Routine WaitForEnd();
    engine::RoutineHandle routine_;
};

}  // namespace toolkit
