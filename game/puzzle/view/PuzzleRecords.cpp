/*
 * Builds a settings key from a picture and a level, and keeps two integers under such keys: a best
 * time and a done flag. Nothing is cached, so each query reads the settings again.
 */
#include "game/puzzle/view/PuzzleRecords.h"

#include <cstdio>

#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "game/puzzle/core/PuzzleLevel.h"
#include "game/start/LanguageManager.h"

namespace {

// The first level keeps the keys of the time when it was the only one.
std::string Key(const char* what, int picture, int pieces) {
    std::string key = std::string(what) + std::to_string(picture);
    if (pieces != PuzzleLevel::kPieces[0])
        key += "_" + std::to_string(pieces);
    return key;
}

std::string BestKey(int picture, int pieces) {
    return Key("puzzle_best_", picture, pieces);
}

std::string DoneKey(int picture, int pieces) {
    return Key("puzzle_done_", picture, pieces);
}

}  // namespace

engine::Settings& PuzzleRecords::Stored() const {
    return services_.GetSettings();
}

std::optional<int> PuzzleRecords::BestTime(int picture, int pieces) const {
    // The key is tested first, so that a missing time gives nullopt rather than a number that
    // could pass for a time.
    if (!Stored().HasKey(BestKey(picture, pieces)))
        return std::nullopt;
    return Stored().GetInt(BestKey(picture, pieces));
}

bool PuzzleRecords::IsDone(int picture, int pieces) const {
    return Stored().GetInt(DoneKey(picture, pieces)) == 1;
}

bool PuzzleRecords::Record(int picture, int pieces, int seconds) const {
    // The done flag is set before the times are compared, so a slower run still counts as
    // completed. An equal time is no new best: with 65 stored, 65 returns false and 64 is written.
    Stored().SetInt(DoneKey(picture, pieces), 1);
    std::optional<int> best = BestTime(picture, pieces);
    if (best && *best <= seconds)
        return false;
    Stored().SetInt(BestKey(picture, pieces), seconds);
    return true;
}

std::string PuzzleRecords::Format(int seconds) {
    // Hours are dropped, so 3725 becomes 125 and prints as "02:05".
    int s = seconds % 3600;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

std::string PuzzleRecords::BestText(int picture, int pieces) const {
    std::optional<int> best = BestTime(picture, pieces);
    if (!best)
        return "";
    std::string text = LanguageManager::GetText(services_, "puzzle_best");
    size_t at = text.find("{0}");
    // A translation without the placeholder is returned unchanged, without the time.
    if (at != std::string::npos)
        text.replace(at, 3, Format(*best));
    return text;
}
