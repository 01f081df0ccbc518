#pragma once

#include "sdk/games/GamesOptions.h"

class Harness;
class ScriptArgs;

/// How the game-service stand-in's sign-ins end from now on.
void SetSignIn(games::SignInOutcome outcome);

/// Harness commands: "signin ok|fail|never", "report ACHIEVEMENT [PERCENT]" (through the social platform, as
/// a chapter reports an unlock; the completion is printed) and "print achievements" (one line
/// "achievement ID locked|unlocked" each, in the service's order, from its store).
void SignInCommand(Harness& h, const ScriptArgs& a);
void ReportProgressCommand(Harness& h, const ScriptArgs& a);
void PrintAchievements(Harness& h, const ScriptArgs& a);
