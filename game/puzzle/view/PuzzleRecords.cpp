/*
 * Reads and writes two settings for a picture, a best time and a done mark, under keys built from
 * its number. No copy is held here, so each answer comes straight from the settings, and the
 * Services object must outlive this one.
 */
#include "game/puzzle/view/PuzzleRecords.h"

#include <cstdio>

#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "game/start/LanguageManager.h"

namespace {

std::string BestKey(int picture) {
    return "puzzle_best_" + std::to_string(picture);
}

std::string DoneKey(int picture) {
    return "puzzle_done_" + std::to_string(picture);
}

}  // namespace

engine::Settings& PuzzleRecords::Stored() const {
    return services_.GetSettings();
}

std::optional<int> PuzzleRecords::BestTime(int picture) const {
    // Asking for the key first keeps "no time yet" apart from a stored time of 0.
    if (!Stored().HasKey(BestKey(picture)))
        return std::nullopt;
    return Stored().GetInt(BestKey(picture));
}

bool PuzzleRecords::IsDone(int picture) const {
    return Stored().GetInt(DoneKey(picture)) == 1;
}

bool PuzzleRecords::Record(int picture, int seconds) const {
    // Marked before the times are compared, so that a slower run still counts as done.
    Stored().SetInt(DoneKey(picture), 1);
    std::optional<int> best = BestTime(picture);
    // An equal time is no new best: 65 against a stored 65 returns false.
    if (best && *best <= seconds)
        return false;
    Stored().SetInt(BestKey(picture), seconds);
    return true;
}

std::string PuzzleRecords::Format(int seconds) {
    // Whole hours are dropped to keep the minutes to two digits: 3665 becomes 65 and shows as
    // "01:05".
    int s = seconds % 3600;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

std::string PuzzleRecords::BestText(int picture) const {
    std::optional<int> best = BestTime(picture);
    if (!best)
        return "";
    std::string text = LanguageManager::GetText(services_, "puzzle_best");
    size_t at = text.find("{0}");
    // A translation without the placeholder is returned unchanged, with no time in it.
    if (at != std::string::npos)
        text.replace(at, 3, Format(*best));
    return text;
}
