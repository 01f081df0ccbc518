#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RichText;
class Text;
}  // namespace engine

namespace toolkit {

/// The save menu, an object named "SaveMenu" kept alive across scene loads: save, load and restart, the
/// options panel (text speed, auto-advance and its delay, skip) and the history backlog. The canvas on its
/// object shows or hides it.
class SaveMenu : public engine::Behaviour {
  public:
    static constexpr const char* kObjectName = "SaveMenu";

    /// "TYPE.FIELD" of a scene component whose text field names the settings key of the chapter's save
    /// ("ChapterManager.savekey"); empty or not found: "story_save_" and the scene's name.
    std::string saveKeyFrom;
    engine::Ref<engine::SceneObject> optionsPanel;
    engine::Ref<engine::SceneObject> historyPanel;
    engine::Ref<engine::RichText> historyText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> speedValue;
    engine::Ref<engine::Text> autoValue;
    engine::Ref<engine::Text> delayValue;
    engine::Ref<engine::Text> skipValue;
    /// History entries shown at a time.
    int historyLines = 8;

    /// The menu of the engine these services belong to; null before one exists.
    static SaveMenu* Find(const engine::Services& services);
    /// Finds it, or makes it from the template "Toolkit/SaveMenu"; null without the template.
    static SaveMenu* Instance(const engine::Services& services);

    /// The settings key saves of the current chapter go under.
    std::string SaveKey() const;
    void Save();
    /// The story as a save holds it: the state of the chapter's flowcharts and the history.
    std::string Snapshot() const;
    /// Puts the story where the save's text says; what names the save in the log line when it cannot. A
    /// save that is damaged, of another chapter or does not fit the story starts the chapter again: false.
    bool Apply(const std::string& text, const std::string& what);
    /// Back to the saved line. A save that is damaged, of another chapter or does not fit the story is
    /// dropped with one log line and the chapter starts again.
    void Load();
    /// The chapter from its beginning.
    void Restart();
    /// The story back one line, for a Back control.
    void StepBack();

    void ToggleOptions();
    void ToggleHistory();
    void HistoryOlder();
    void HistoryNewer();
    void SlowerText();
    void FasterText();
    void ToggleAutoAdvance();
    void ShorterDelay();
    void LongerDelay();
    void CycleSkip();

    /// Shows one of the toolkit's labels for a moment.
    void Message(const std::string& key);
    /// Labels and values again, in the story's language.
    void Refresh();
    /// The options or the history is open: the story waits for them.
    bool IsPanelOpen() const;

    void OnLoad() override;
    void OnUpdate() override;

  private:
    void StartOver(const std::string& why);
    void ShowHistory();
    /// The message's box: the parent of its text, when it has one of its own.
    engine::SceneObject& MessageBox() const;
    int historyEnd_ = 0;
    float messageTime_ = 0;
};

}  // namespace toolkit
