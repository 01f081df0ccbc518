/*
 * Shows the stored level on a label and steps it on a tap; OnStart and Next both end in Show.
 */
#include "game/puzzle/core/LevelChooser.h"

#include <string>

#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "game/puzzle/core/PuzzleLevel.h"
#include "game/start/LanguageManager.h"

namespace {

const auto registered = engine::Reflect<LevelChooser>("LevelChooser")
                            .Field("label", &LevelChooser::label)
                            .Method("Next", &LevelChooser::Next);

}  // namespace

void LevelChooser::OnStart() {
    Show(PuzzleLevel::Chosen(GetServices().GetSettings()));
}

void LevelChooser::Next() {
    engine::Settings& settings = GetServices().GetSettings();
    // Steps from the stored choice, not from the number on the label.
    int pieces = PuzzleLevel::Next(PuzzleLevel::Chosen(settings));
    PuzzleLevel::Choose(settings, pieces);
    Show(pieces);
}

void LevelChooser::Show(int pieces) {
    std::string text = LanguageManager::GetText(GetServices(), "puzzle_pieces");
    // For 16 pieces, a text such as "{0} pieces" becomes "16 pieces"; a text without the mark is
    // shown unchanged.
    size_t at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, std::to_string(pieces));
    label->text = text;
}
