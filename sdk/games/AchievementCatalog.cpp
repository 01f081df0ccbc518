/*
 * Describes the achievement types to the engine's reflection, filters the loaded entries and looks
 * them up by identifier or name. Lookups scan the list in order and return pointers into it, so
 * these last only as long as the catalogue and its unchanged vector.
 */
#include "sdk/games/AchievementCatalog.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"

namespace games {
namespace {

// Constants of one file are initialised from top to bottom, so each type is registered before the
// one that holds it.
const auto text = engine::Reflect<AchievementText>("AchievementText")
                      .Field("english", &AchievementText::english)
                      .Field("spanish", &AchievementText::spanish)
                      .Field("portuguese", &AchievementText::portuguese)
                      .Field("thai", &AchievementText::thai);
const auto definition = engine::Reflect<AchievementDefinition>("AchievementDefinition")
                            .Field("id", &AchievementDefinition::id)
                            .Field("name", &AchievementDefinition::name)
                            .Field("hidden", &AchievementDefinition::hidden)
                            .Field("title", &AchievementDefinition::title)
                            .Field("description", &AchievementDefinition::description);
const auto catalog = engine::Reflect<AchievementCatalog>("AchievementCatalog")
                         .Field("achievements", &AchievementCatalog::achievements);

}  // namespace

const std::string& AchievementText::In(std::string_view language) const {
    const std::string* chosen = &english;
    if (language == "spanish")
        chosen = &spanish;
    else if (language == "portuguese")
        chosen = &portuguese;
    else if (language == "thai")
        chosen = &thai;
    // An empty translation gives the English text, which may itself be empty. The reference is to
    // a member and must not outlive this object.
    return chosen->empty() ? english : *chosen;
}

void AchievementCatalog::OnLoaded() {
    std::vector<AchievementDefinition> kept;
    for (AchievementDefinition& a : achievements) {
        bool seen = false;
        for (const AchievementDefinition& k : kept)
            seen = seen || k.id == a.id;
        // Empty identifiers never enter kept, so each of them gets this warning and not the one
        // for duplicates. Identifiers "a", "b", "a", "" leave "a" and "b".
        if (a.id.empty())
            engine::Log::Warning(path + ": an achievement without an identifier is left out");
        else if (seen)
            engine::Log::Warning(path + ": the achievement " + a.id + " is defined twice; the first counts");
        else
            kept.push_back(std::move(a));
    }
    achievements = std::move(kept);
}

const AchievementDefinition* AchievementCatalog::Named(std::string_view idOrName) const {
    // Identifiers are tried over the whole list first, so one wins even over an earlier entry with
    // the same text as its name.
    if (const AchievementDefinition* a = Find(idOrName))
        return a;
    // Names are not checked for duplicates on loading; the first entry in order wins.
    for (const AchievementDefinition& a : achievements)
        if (a.name == idOrName || StoryName(a) == idOrName)
            return &a;
    return nullptr;
}

std::string_view AchievementCatalog::StoryName(const AchievementDefinition& a) {
    std::string_view name = a.name;
    // 12 is the length of "achievement_". The result is a view into a.name, valid only while that
    // string is unchanged.
    return name.starts_with("achievement_") ? name.substr(12) : name;
}

const AchievementDefinition* AchievementCatalog::Find(std::string_view id) const {
    for (const AchievementDefinition& a : achievements)
        if (a.id == id)
            return &a;
    return nullptr;
}

}  // namespace games
