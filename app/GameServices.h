#pragma once

#include <string>
#include <vector>

#include "sdk/games/GamesOptions.h"

/// How the game-service stand-in's sign-ins end from now on.
void SetSignIn(games::SignInOutcome outcome);
/// "achievement ID locked|unlocked", one per achievement in the service's order, from its store.
std::vector<std::string> AchievementLines();
