/*
 * Saves story variables as text in the settings and restores them from there. Keep writes a value
 * as a literal under a prefixed key; Bring reads the same key, parses the literal and sets the
 * variable. Both do nothing when no flowchart found in the scene has the name.
 */
#include "game/story/ChapterOutcome.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Variable.h"

namespace {

const auto registered = engine::Reflect<ChapterOutcome>("ChapterOutcome")
                            .Method("Keep", &ChapterOutcome::Keep)
                            .Method("Bring", &ChapterOutcome::Bring);

std::string Key(const std::string& variable) {
    return "story." + variable;
}

// Kept as a literal of the story format, so that the kind of the value comes back with it.
std::string Literal(const toolkit::VariableValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string quoted = "\"";
        for (char c : *text) {
            // Escaped so that a quote inside the text does not end the literal early: a"b is
            // stored as "a\"b".
            if (c == '"' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        return quoted + "\"";
    }
    return toolkit::ToText(value);
}

toolkit::Variable* Find(engine::SceneManager& scenes, const std::string& name) {
    // The first flowchart with the name wins, so a name used in several depends on the search
    // order.
    for (toolkit::Flowchart* flowchart : scenes.FindObjectsOfType<toolkit::Flowchart>(false))
        if (toolkit::Variable* v = flowchart->GetVariable(name))
            return v;
    return nullptr;
}

}  // namespace

void ChapterOutcome::Keep(std::string variable) {
    if (toolkit::Variable* v = Find(GetServices().GetScenes(), variable))
        GetServices().GetSettings().SetString(Key(variable), Literal(v->Value()));
}

void ChapterOutcome::Bring(std::string variable) {
    toolkit::Variable* v = Find(GetServices().GetScenes(), variable);
    std::string stored = GetServices().GetSettings().GetString(Key(variable));
    // An empty string is kept as two quote marks, so an empty setting is not a kept empty text.
    if (!v || stored.empty())
        return;
    if (auto value = toolkit::ParseLiteral(stored))
        v->Set(*value);
}
