/*
 * On each update, compares the stored language with the entry behind each of the selector's
 * buttons and shows or hides that button's "Check" child to match.
 */
#include "game/start/LanguageMark.h"

#include <charconv>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "game/start/LanguageManager.h"

namespace {

const auto registered =
    engine::Reflect<LanguageMark>("LanguageMark").Field("selector", &LanguageMark::selector);

// The entry a button was built for, from its name "Btn-{i}"; -1 for any other name.
int EntryOf(const std::string& name) {
    constexpr std::string_view kPrefix = "Btn-";
    int i = -1;
    // When no number follows the prefix, from_chars leaves i untouched, so "Btn-" gives -1 while
    // "Btn-2" gives 2.
    if (name.starts_with(kPrefix))
        std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), i);
    return i;
}

}  // namespace

void LanguageMark::OnUpdate() {
    std::string chosen = GetServices().GetSettings().GetString("lang", "english");
    for (auto& button : selector->ButtonCollection) {
        if (!button)
            continue;
        engine::SceneObject* check = button->Owner().FindChild("Check");
        // The entry comes from the name, not from the position in ButtonCollection: if entry 1
        // could not be built, position 1 holds "Btn-2".
        int i = EntryOf(button->Owner().name);
        if (!check || i < 0 || i >= static_cast<int>(selector->ButtonLangSelectors.size()))
            continue;
        bool marked = LanguageManager::LanguageName(selector->ButtonLangSelectors[i].lang) == chosen;
        if (check->ActiveSelf() != marked)
            check->SetActive(marked);
    }
}
