#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}
namespace toolkit {
class SayDialog;
}

/// The game menu of a chapter, opened by Escape (the phone's Back key) or GameMenuButton over the story,
/// which waits meanwhile: return, save, load, preferences, history, the main menu and, on a desktop, quit.
/// Leaving for the main menu or quitting asks first when lines were read since the chapter's save; Restart
/// always asks. Back closes the topmost thing: the question, the preferences, then the menu.
class GameMenu : public engine::Behaviour {
  public:
    /// Over the story while the menu is open: it takes every tap meant for the story.
    engine::Ref<engine::SceneObject> veil;
    /// The menu's buttons.
    engine::Ref<engine::SceneObject> panel;
    /// The question before a step that loses something, and its text.
    engine::Ref<engine::SceneObject> question;
    engine::Ref<engine::Text> questionText;
    /// The preferences panel.
    engine::Ref<engine::SceneObject> preferences;
    /// Shown on a desktop only: a phone's app is left with its own Home key.
    engine::Ref<engine::SceneObject> quitButton;
    /// The scene that the main menu is.
    std::string menuScene = "Menu";

    void OnLoad() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Open();
    /// Back to the story.
    void Return();
    void SaveGame();
    void LoadGame();
    void OpenPreferences();
    void ClosePreferences();
    void OpenHistory();
    void MainMenu();
    void Restart();
    void Quit();
    /// The question's answers.
    void Yes();
    void No();

    bool IsOpen() const;
    /// The story shows its toolbar: not where it hides it (an end-of-chapter panel offers its own ways on).
    static bool StoryToolbarShown(const engine::Services& services);
    /// Lines or choices were read since the chapter's save was written (or there is none and some were).
    bool HasUnsavedProgress() const;

  private:
    enum class Step { None, MainMenu, Restart, Quit };
    void Ask(Step step, const char* key);
    void Take(Step step);
    void Show(bool shown);
    /// Holds the story still while the menu is open: game time stops and the dialogue boxes wait.
    void HoldStory(bool hold);

    Step asking_ = Step::None;
    bool holding_ = false;
    bool hidToolbar_ = false;
    float heldScale_ = 1;
    std::vector<engine::Ref<toolkit::SayDialog>> held_;
    engine::Ref<engine::SceneObject> storySelection_;
};
