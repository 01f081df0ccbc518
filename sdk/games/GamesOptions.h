#pragma once

#include <optional>
#include <string_view>

namespace games {

/// How a sign-in with the game-services stand-in ends.
enum class SignInOutcome { Ok, Fail, Never };

/// "ok", "fail" or "never".
std::optional<SignInOutcome> SignInOutcomeNamed(std::string_view name);

/// How the game-services stand-in behaves: settings of the run.
struct GamesOptions {
    /// Never: the sign-in's completion callback is never called.
    SignInOutcome signIn = SignInOutcome::Ok;
    /// Real seconds before a sign-in ends.
    float signInDelay = 0.5f;
    /// Real seconds before a progress report is answered.
    float reportDelay = 0.1f;
    /// Real seconds that an unlock's toast stays on screen.
    float toastDuration = 3;
};

}  // namespace games
