#include "app/GameServices.h"

#include "sdk/games/PlayGamesPlatform.h"

void SetSignIn(games::SignInOutcome outcome) {
    games::PlayGamesPlatform& platform = games::PlayGamesPlatform::Instance();
    games::GamesOptions options = platform.Options();
    options.signIn = outcome;
    platform.Configure(options);
}

std::vector<std::string> AchievementLines() {
    std::vector<std::string> lines;
    for (const games::AchievementState& a : games::PlayGamesPlatform::Instance().Achievements())
        lines.push_back("achievement " + a.definition->id + (a.unlocked ? " unlocked" : " locked"));
    return lines;
}
