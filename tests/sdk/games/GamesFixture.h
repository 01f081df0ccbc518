/*
 * Sets up a signed-out games session in a headless engine. Games writes two empty scenes and the
 * catalogue, loads scene A and then activates the platform, a single instance that successive
 * fixtures share. Seconds and SignIn move time on by whole frames, while Calls collects the
 * answers that callbacks give from other threads.
 */
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "sdk/games/PlayGamesPlatform.h"
#include "support/TestEngine.h"

namespace games_testing {

/// Three achievements of a made-up account; the third is secret.
inline const char* kCatalog = R"({"type": "AchievementCatalog", "achievements": [
    {"id": "AbcdefghijklmnopQR", "name": "achievement_first",
     "title": {"english": "First", "spanish": "Primero", "portuguese": "Primeiro", "thai": "แรก"},
     "description": {"english": "The first one.", "thai": "อันแรก"}},
    {"id": "BcdefghijklmnopqRS", "name": "achievement_second",
     "title": {"english": "Second"}, "description": {"english": "The second one."}},
    {"id": "CdefghijklmnopqrST", "name": "achievement_secret", "hidden": true,
     "title": {"english": "Hidden Cove"}, "description": {"english": "Found the cove."}}
]})";

/// What the completion callbacks said, and whether each came off the main thread.
struct Calls {
    std::mutex mutex;
    std::vector<std::string> said;
    // Starts true and can only turn false, so it also stays true when no callback ran.
    bool allOffMain = true;
    // Taken while Calls is built, so the fixture has to be created on the main thread.
    std::thread::id main = std::this_thread::get_id();

    // The callback keeps a pointer to this object, which must outlive it, and its own copy of the
    // label. Note("sign-in") called with true adds "sign-in ok".
    engine::SocialPlatform::Completion Note(std::string what) {
        return [this, what](bool ok) {
            std::lock_guard lock(mutex);
            said.push_back(what + (ok ? " ok" : " failed"));
            allOffMain = allOffMain && std::this_thread::get_id() != main;
        };
    }
    std::vector<std::string> Said() {
        std::lock_guard lock(mutex);
        return said;
    }
};

/// A headless engine with the catalogue above, and the stand-in configured afresh.
struct Games {
    testing_support::TestEngine e;
    games::PlayGamesPlatform& platform = games::PlayGamesPlatform::Instance();
    Calls calls;

    explicit Games(games::GamesOptions options = {}, std::string catalog = kCatalog)
        : e(testing_support::TestEngine::Files{{"build.json", R"({"scenes": ["A", "B"]})"},
                                               {"scenes/A.json", R"({"objects": []})"},
                                               {"scenes/B.json", R"({"objects": []})"},
                                               {"Resources/GameServices/achievements.json", catalog}}) {
        platform.Configure(options);
        e->GetScenes().LoadScene("A");
        e.Frames(1);
        games::PlayGamesPlatform::Activate(e->GetServices());
        // Drops the lines logged during setup, so a test sees just its own.
        engine::Log::Clear();
    }
    // Rounds to the nearest frame at 60 a second: 0.4 gives 24 even if the product lands just
    // below it.
    void Seconds(float s) { e.Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Gives the attempt one second and does not check the result, so a configured Fail or Never
    // passes through here as well.
    void SignIn() {
        platform.AuthenticateLocalUser(calls.Note("sign-in"));
        Seconds(1);
    }
    std::vector<std::string> States() {
        std::vector<std::string> out;
        for (const games::AchievementState& a : platform.Achievements(e->GetServices()))
            out.push_back(a.definition->id + (a.unlocked ? " unlocked" : " locked"));
        return out;
    }
};

}  // namespace games_testing
