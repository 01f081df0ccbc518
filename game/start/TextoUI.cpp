/*
 * Looks up a key in the shared language table and copies the result to a text component on the
 * same object, at start and again whenever LanguageSelector asks for a refresh after a language
 * change.
 */
#include "game/start/TextoUI.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/start/LanguageManager.h"

void TextoUI::LoadText() {
    // The first lookup of a run may load the language; an unknown key comes back as its own text.
    text = LanguageManager::GetText(GetServices(), key);
    // A missing display of the chosen kind leaves the display's text as it was.
    if (isTextMesh) {
        if (auto* rich = GetComponent<engine::RichText>())
            rich->text = text;
    } else if (auto* plain = GetComponent<engine::Text>()) {
        plain->text = text;
    }
}

namespace {
const auto registered = engine::Reflect<TextoUI>("TextoUI")
                            .Field("key", &TextoUI::key)
                            .Field("text", &TextoUI::text)
                            .Field("isTextMesh", &TextoUI::isTextMesh)
                            .Method("LoadText", &TextoUI::LoadText)
                            .Method("UpdateText", &TextoUI::UpdateText);
}
