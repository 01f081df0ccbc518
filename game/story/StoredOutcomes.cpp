#include "game/story/StoredOutcomes.h"

#include <string_view>
#include <variant>

#include "engine/settings/Settings.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Variable.h"

namespace {

constexpr std::string_view kOldPrefix = "story.";

void Store(engine::Settings& store, const std::string& key, const toolkit::VariableValue& value) {
    if (const bool* b = std::get_if<bool>(&value))
        store.SetInt(key, *b ? 1 : 0);
    else if (const int* i = std::get_if<int>(&value))
        store.SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        store.SetFloat(key, *f);
    else
        store.SetString(key, std::get<std::string>(value));
}

}  // namespace

bool MoveStoredOutcomes(engine::Settings& store) {
    bool moved = false;
    for (const engine::Settings::Entry& entry : store.All()) {
        if (!entry.key.starts_with(kOldPrefix))
            continue;
        // A value no build could read stays where it is.
        auto value = toolkit::ParseLiteral(entry.value);
        if (!value)
            continue;
        std::string key = toolkit::Flowchart::GlobalKey(entry.key.substr(kOldPrefix.size()));
        if (!store.HasKey(key))
            Store(store, key, *value);
        store.DeleteKey(entry.key);
        moved = true;
    }
    return moved;
}
