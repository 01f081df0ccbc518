#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"

namespace games {

/// A text in each language of the game.
struct AchievementText {
    std::string english;
    std::string spanish;
    std::string portuguese;
    std::string thai;

    /// "english", "spanish", "portuguese" or "thai"; english for any other, and where the language has none.
    const std::string& In(std::string_view language) const;
};

/// One achievement as the game's account defines it.
struct AchievementDefinition {
    /// The service's identifier.
    std::string id;
    /// The constant that names it in the game's code.
    std::string name;
    /// Its title and description stay secret until it is unlocked.
    bool hidden = false;
    AchievementText title;
    AchievementText description;
};

/// The game's achievements in the account's order: the data asset "Resources/GameServices/achievements.json".
class AchievementCatalog : public engine::Asset {
  public:
    static constexpr const char* kPath = "Resources/GameServices/achievements.json";

    std::vector<AchievementDefinition> achievements;

    /// Entries without an identifier, and later entries with an identifier seen before, are dropped with a
    /// log line each.
    void OnLoaded() override;
    /// Null for an identifier that the account does not define.
    const AchievementDefinition* Find(std::string_view id) const;
    /// The achievement a story names: by its identifier, its name ("achievement_answer_call") or that name
    /// without "achievement_" ("answer_call"); null when none is named so.
    const AchievementDefinition* Named(std::string_view idOrName) const;
    /// The name stories write for it: its name without "achievement_".
    static std::string_view StoryName(const AchievementDefinition& a);
};

}  // namespace games
