/*
 * Lets a script or a flag steer the game service: sign-in outcomes go into the platform's options,
 * progress goes through the engine's social platform, and achievements are read back from the
 * service.
 */
#include "app/GameServices.h"

#include <string>

#include "app/Harness.h"
#include "app/ScriptArgs.h"
#include "engine/runtime/Engine.h"
#include "engine/social/Social.h"
#include "sdk/games/PlayGamesPlatform.h"

void SetSignIn(games::SignInOutcome outcome) {
    games::PlayGamesPlatform& platform = games::PlayGamesPlatform::Instance();
    // Starts from the current options so that only the sign-in outcome changes.
    games::GamesOptions options = platform.Options();
    options.signIn = outcome;
    platform.Configure(options);
}

void SignInCommand(Harness&, const ScriptArgs& a) {
    auto outcome = games::SignInOutcomeNamed(a.Word(0));
    if (!outcome)
        throw ScriptError{"signin ok|fail|never"};
    SetSignIn(*outcome);
}

void ReportProgressCommand(Harness& h, const ScriptArgs& a) {
    const std::string& id = a.Word(0);
    // Without a second word the achievement is reported as complete.
    double progress = a.Count() > 1 ? a.Number(1, "the progress", 0, 100) : 100.0;
    // The completion arrives on the service's thread while the main thread waits for it, so the line lands
    // in order.
    h.GetEngine().GetSocial().Active().ReportProgress(
        id, progress,
        [&h, line = "report " + id](bool accepted) { h.Line(line + (accepted ? " accepted" : " refused")); });
}

void PrintAchievements(Harness& h, const ScriptArgs&) {
    const engine::Services& services = h.GetEngine().GetServices();
    for (const games::AchievementState& a : games::PlayGamesPlatform::Instance().Achievements(services))
        h.Line("achievement " + a.definition->id + (a.unlocked ? " unlocked" : " locked"));
}
