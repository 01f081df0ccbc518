/*
 * Maps a sign-in outcome's written name to its value by exact, case-sensitive match; "OK" gives
 * nullopt.
 */
#include "sdk/games/GamesOptions.h"

namespace games {

std::optional<SignInOutcome> SignInOutcomeNamed(std::string_view name) {
    if (name == "ok")
        return SignInOutcome::Ok;
    if (name == "fail")
        return SignInOutcome::Fail;
    if (name == "never")
        return SignInOutcome::Never;
    return std::nullopt;
}

}  // namespace games
