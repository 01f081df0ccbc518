#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

#include "toolkit/CustomTag.h"
#include "toolkit/ReadLines.h"
#include "toolkit/StoryHistory.h"
#include "toolkit/StoryPreferences.h"
#include "toolkit/StoryPresenter.h"
#include "toolkit/StringTable.h"

namespace engine {
class Services;
class Settings;
}  // namespace engine

namespace toolkit {

class MenuDialog;
class SaveMenu;
class SayDialog;

/// What the story keeps for one engine while it plays, across scenes: the player's preferences, the
/// history, the lines read, the dialogs in use. The toolkit's manager owns it; two engines in one process
/// have one each.
class StorySession {
  public:
    /// store: where the lines read are kept; not owned, outlives the session.
    explicit StorySession(engine::Settings& store) : preferences_(store), readLines_(store) {}

    /// The session of the engine these services belong to; makes the toolkit's manager when none exists.
    static StorySession& Of(const engine::Services& services);

    StoryHistory& History() { return history_; }
    ReadLines& Read() { return readLines_; }
    StoryPreferences& Preferences() { return preferences_; }
    /// What lines and choices show through: the scene's dialogs unless another is put in place.
    StoryPresenter& Presenter() { return *presenter; }
    std::unique_ptr<StoryPresenter> presenter;

    /// The story's language: "" for the authored one, else "english", "portuguese" or "thai".
    std::string language;
    /// The toolkit's own labels, read when first asked for.
    StringTable labels;
    bool labelsRead = false;
    /// The tags in use, in the order they became active (flowcharts add theirs while enabled).
    std::vector<CustomTag> tags;

    /// The box that say lines write in; null until one is chosen or found.
    engine::Ref<SayDialog> sayDialog;
    /// The menu made from the template when the scenes have none.
    engine::Ref<MenuDialog> menuDialog;
    /// Skip is on: lines read before go by at once, unread ones too when the preferences say so. It stops
    /// at a choice, an input, an unread line it may not pass, and when a scene loads.
    bool skipping = false;
    /// The title of the chapter a scene holds, in the language shown, for the saves' pages; the game sets it.
    std::function<std::string(const std::string& scene)> chapterTitle;
    /// The save menu of the run; null before one exists.
    engine::Ref<SaveMenu> saveMenu;

  private:
    StoryPreferences preferences_;
    StoryHistory history_;
    ReadLines readLines_;
};

}  // namespace toolkit
