#pragma once

#include <atomic>

#include "engine/scene/Component.h"

/// Signs the player in to the game service and opens its list of achievements. Placed in the scenes that
/// need the service; the first sign-in attempt of a run serves every later scene.
class PlayGamesManager : public engine::Behaviour {
  public:
    /// A sign-in attempt has ended in this run, successfully or not. Set from the service's thread.
    static std::atomic<bool> isLogged;
    /// This build uses the game service.
    bool isGooglePlay = true;

    void OnStart() override;

    /// Starts a sign-in.
    void Login();
    /// Opens the service's list of achievements, or signs in first (the player asks again afterwards).
    void ShowAchievements();
};
