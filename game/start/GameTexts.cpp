/*
 * Builds two fixed lists on first use; callers share them by reference until the program ends.
 */
#include "game/start/GameTexts.h"

#include <iterator>

#include "toolkit/Localization.h"

const std::vector<std::string>& GameLanguages() {
    // Copied from the localisation's own array, so a language added there appears here too.
    static const std::vector<std::string> languages(std::begin(toolkit::Localization::kLanguages),
                                                    std::end(toolkit::Localization::kLanguages));
    return languages;
}

const std::vector<std::string>& ProgramTextKeys() {
    static const std::vector<std::string> keys{"menu_hi",     "ui_quality0", "ui_quality1", "ui_quality2",
                                               "ui_quality3", "ui_quality4", "ui_quality5"};
    return keys;
}
