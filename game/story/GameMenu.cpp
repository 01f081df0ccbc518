/*
 * Runs the in-chapter menu as a set of panels over a halted story. Open remembers the UI
 * selection, halts game time and the dialogue boxes through HoldStory and shows the panel; Return
 * undoes this in full, and the entries that go elsewhere call it first. Steps that could lose
 * progress pass through Ask, which swaps the panel for a question, and Yes hands the remembered
 * step to Take. Whether progress is unsaved is found by comparing the session's reading history
 * with the one inside the newest save.
 */
#include "game/story/GameMenu.h"

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/menu/StoryManager.h"
#include "game/start/LanguageManager.h"
#include "toolkit/SaveMenu.h"
#include "toolkit/SaveSlotPage.h"
#include "toolkit/SaveSlots.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StoryHistory.h"
#include "toolkit/StorySession.h"

namespace {

const auto registered = engine::Reflect<GameMenu>("GameMenu")
                            .Field("veil", &GameMenu::veil)
                            .Field("panel", &GameMenu::panel)
                            .Field("question", &GameMenu::question)
                            .Field("questionText", &GameMenu::questionText)
                            .Field("preferences", &GameMenu::preferences)
                            .Field("quitButton", &GameMenu::quitButton)
                            .Field("menuScene", &GameMenu::menuScene)
                            .Method("Open", &GameMenu::Open)
                            .Method("Return", &GameMenu::Return)
                            .Method("SaveGame", &GameMenu::SaveGame)
                            .Method("LoadGame", &GameMenu::LoadGame)
                            .Method("OpenPreferences", &GameMenu::OpenPreferences)
                            .Method("ClosePreferences", &GameMenu::ClosePreferences)
                            .Method("OpenHistory", &GameMenu::OpenHistory)
                            .Method("MainMenu", &GameMenu::MainMenu)
                            .Method("Restart", &GameMenu::Restart)
                            .Method("Quit", &GameMenu::Quit)
                            .Method("Yes", &GameMenu::Yes)
                            .Method("No", &GameMenu::No);

bool OnDesktop() {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    // Decided when compiling: Android and browser builds get no quit button.
    return false;
#else
    return true;
#endif
}

bool Shown(const engine::Ref<engine::SceneObject>& o) {
    return o && o->ActiveSelf();
}

void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}

// The first control of a panel that can take the keyboard.
void Focus(const engine::Services& s, engine::SceneObject* panel) {
    if (!panel)
        return;
    // Controls that are hidden or not interactable are passed over. When none qualifies, the
    // selection stays where it was.
    for (engine::Selectable* control : panel->GetComponentsInChildren<engine::Selectable>())
        if (control->IsActiveAndEnabled() && control->interactable) {
            s.GetUI().SetSelectedGameObject(&control->Owner());
            return;
        }
}

// The history that the chapter's save holds, read typed; empty when there is no readable save.
std::vector<toolkit::StoryHistory::Entry> SavedHistory(const engine::Services& s, bool& readable) {
    std::vector<toolkit::StoryHistory::Entry> out;
    readable = false;
    toolkit::SaveMenu* menu = toolkit::SaveMenu::Find(s);
    // The newest slot counts only if it was saved in the scene now active; a newer save of another
    // chapter says nothing about this one's progress.
    std::optional<toolkit::SaveSlot> newest = toolkit::SaveSlots(s.GetSettings()).Newest();
    engine::Scene* scene = s.GetScenes().ActiveScene();
    // The newest save of the chapter: a slot, the quick or the automatic save, else its own of earlier
    // builds.
    std::string text = newest && scene && newest->scene == scene->Name() ? newest->state
                       : menu && s.GetSettings().HasKey(menu->SaveKey())
                           ? s.GetSettings().GetString(menu->SaveKey())
                           : std::string();
    // The false argument makes malformed or empty text give a discarded value instead of an
    // exception, and the object test below then rejects it.
    nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    if (!save.is_object() || !save.contains("history") || !save["history"].is_array())
        return out;
    for (const nlohmann::json& e : save["history"]) {
        // A missing field is read as null and so fails its type test. One bad entry makes the
        // whole history unreadable; the entries collected so far are returned, but readable stays
        // false and the caller ignores them.
        if (!e.is_object() || !e.value("name", nlohmann::json()).is_string() ||
            !e.value("text", nlohmann::json()).is_string() ||
            !e.value("choice", nlohmann::json()).is_boolean())
            return out;
        out.push_back({e["name"].get<std::string>(), e["text"].get<std::string>(), e["choice"].get<bool>()});
    }
    readable = true;
    return out;
}

}  // namespace

void GameMenu::OnLoad() {
    // Hides everything whatever the scene data left visible. HoldStory is not involved, as the
    // story is not held yet.
    Show(false);
    SetShown(quitButton, OnDesktop());
}

void GameMenu::OnUpdate() {
    const engine::Input& input = GetServices().GetInput();
    // A control that used Escape itself keeps it, so one press does not also close a panel.
    if (!input.GetKeyDown(engine::Key::Escape) || input.KeyTakenByControl(engine::Key::Escape))
        return;
    // IsOpen looks at the main panel alone, which is hidden while the question or the preferences
    // take its place. Those two states therefore need their own tests, ahead of it.
    if (asking_ != Step::None) {
        No();
        return;
    }
    if (Shown(preferences)) {
        ClosePreferences();
        return;
    }
    if (IsOpen()) {
        Return();
        return;
    }
    // The save menu's own panels, and an advert that stops the game, take the key first.
    toolkit::SaveMenu* saveMenu = toolkit::SaveMenu::Find(GetServices());
    // StoryToolbarShown is false when there is no save menu, so the pointer is used only after it
    // has been found.
    if (!StoryToolbarShown(GetServices()) || saveMenu->IsPanelOpen() ||
        GetServices().GetClock().timeScale <= 0)
        return;
    Open();
}

void GameMenu::OnDisable() {
    // Releases the hold if the menu is disabled while open; otherwise game time would stay at 0.
    // Does nothing when nothing is held.
    HoldStory(false);
}

bool GameMenu::StoryToolbarShown(const engine::Services& services) {
    toolkit::SaveMenu* saveMenu = toolkit::SaveMenu::Find(services);
    auto* toolbar = saveMenu ? saveMenu->GetComponent<engine::Canvas>() : nullptr;
    return toolbar && toolbar->enabled;
}

bool GameMenu::IsOpen() const {
    return Shown(panel);
}

void GameMenu::Open() {
    // A second call while open would record one of the menu's own buttons as the story's
    // selection.
    if (IsOpen())
        return;
    // Must come before Focus, which moves the selection into the panel.
    storySelection_ = GetServices().GetUI().CurrentSelected();
    HoldStory(true);
    Show(true);
    Focus(GetServices(), panel.Get());
}

void GameMenu::Return() {
    // Also drops a pending question, so that a later Escape does not answer one that is no longer
    // on screen.
    asking_ = Step::None;
    Show(false);
    HoldStory(false);
    GetServices().GetUI().SetSelectedGameObject(storySelection_.Get());
}

void GameMenu::SaveGame() {
    // The story is released first, so the page opens with game time running and the toolbar back,
    // not under the veil.
    Return();
    if (toolkit::SaveSlotPage* page = toolkit::SaveSlotPage::Find(GetServices()))
        page->OpenSave();
}

void GameMenu::LoadGame() {
    Return();
    if (toolkit::SaveSlotPage* page = toolkit::SaveSlotPage::Find(GetServices()))
        page->OpenLoad();
}

void GameMenu::OpenPreferences() {
    // The panels are swapped without Return: the veil stays and the story remains held.
    SetShown(panel, false);
    SetShown(preferences, true);
    Focus(GetServices(), preferences.Get());
}

void GameMenu::ClosePreferences() {
    SetShown(preferences, false);
    SetShown(panel, true);
    Focus(GetServices(), panel.Get());
}

void GameMenu::OpenHistory() {
    Return();
    if (toolkit::SaveMenu* menu = toolkit::SaveMenu::Find(GetServices()))
        menu->ToggleHistory();
}

void GameMenu::MainMenu() {
    if (HasUnsavedProgress())
        Ask(Step::MainMenu, "game_menu_ask_leave");
    else
        Take(Step::MainMenu);
}

void GameMenu::Restart() {
    Ask(Step::Restart, "game_menu_ask_restart");
}

void GameMenu::Quit() {
    if (HasUnsavedProgress())
        Ask(Step::Quit, "game_menu_ask_quit");
    else
        Take(Step::Quit);
}

void GameMenu::Yes() {
    // Copied out before the reset, because Take needs the step after the question has been closed.
    Step step = asking_;
    asking_ = Step::None;
    SetShown(question, false);
    Take(step);
}

void GameMenu::No() {
    // Reached from the button and from Escape; both lead back to the menu, not to the story.
    asking_ = Step::None;
    SetShown(question, false);
    SetShown(panel, true);
    Focus(GetServices(), panel.Get());
}

bool GameMenu::HasUnsavedProgress() const {
    const std::vector<toolkit::StoryHistory::Entry>& read =
        toolkit::StorySession::Of(GetServices()).History().Entries();
    bool readable = false;
    std::vector<toolkit::StoryHistory::Entry> saved = SavedHistory(GetServices(), readable);
    // With a readable save, any difference counts as unsaved, so a story taken back to an earlier
    // line counts too. Without one, three lines read count as unsaved and an empty history does
    // not.
    return readable ? saved != read : !read.empty();
}

void GameMenu::Ask(Step step, const char* key) {
    asking_ = step;
    // Looked up at each question, so a language changed in the preferences shows here at once.
    if (questionText)
        questionText->text = LanguageManager::GetText(GetServices(), key);
    SetShown(panel, false);
    SetShown(question, true);
    Focus(GetServices(), question.Get());
}

void GameMenu::Take(Step step) {
    switch (step) {
        case Step::MainMenu:
            // Restores game time and the dialogue boxes before the scene changes, so the next
            // scene is not loaded with time stopped.
            Return();
            // The main menu hides the save menu again as it opens.
            GetServices().GetScenes().LoadScene(menuScene);
            break;
        case Step::Restart:
            Return();
            if (toolkit::SaveMenu* menu = toolkit::SaveMenu::Find(GetServices()))
                menu->Restart();
            break;
        case Step::Quit:
            GetServices().GetDevice().Quit();
            break;
        case Step::None:
            // Yes without a pending question ends here and changes nothing.
            break;
    }
}

void GameMenu::Show(bool shown) {
    SetShown(veil, shown);
    SetShown(panel, shown);
    // Hiding closes the two side panels as well; showing leaves them alone, so the menu opens on
    // its main panel.
    if (!shown) {
        SetShown(question, false);
        SetShown(preferences, false);
    }
}

void GameMenu::HoldStory(bool hold) {
    // Makes repeated calls harmless. A second hold would save the stopped scale 0 as the one to
    // restore, and a release without a hold would overwrite the current scale.
    if (hold == holding_)
        return;
    holding_ = hold;
    engine::Clock& clock = GetServices().GetClock();
    // The toolbar goes while the menu covers it, so that none of its controls lies under the menu's.
    toolkit::SaveMenu* saveMenu = toolkit::SaveMenu::Find(GetServices());
    auto* toolbar = saveMenu ? saveMenu->GetComponent<engine::Canvas>() : nullptr;
    if (hold) {
        // The scale found is kept, not assumed to be 1: a story running at 0.5 goes to 0 and back
        // to 0.5.
        heldScale_ = clock.timeScale;
        clock.SetTimeScale(0);
        // Records whether the toolbar was visible, so that release does not bring up one the story
        // had hidden itself.
        hidToolbar_ = toolbar && toolbar->enabled;
        if (hidToolbar_)
            toolbar->SetEnabled(false);
        held_.clear();
        // Only boxes that are enabled now are switched off and listed; those the story disabled
        // stay disabled after release.
        for (toolkit::SayDialog* dialog : GetServices().GetScenes().FindObjectsOfType<toolkit::SayDialog>())
            if (dialog->Enabled()) {
                dialog->SetEnabled(false);
                held_.push_back(dialog);
            }
        return;
    }
    clock.SetTimeScale(heldScale_);
    if (hidToolbar_ && toolbar)
        toolbar->SetEnabled(true);
    hidToolbar_ = false;
    // A box may have been destroyed while the menu was open, so each reference is checked before
    // use.
    for (const engine::Ref<toolkit::SayDialog>& dialog : held_)
        if (toolkit::SayDialog* d = dialog.Get())
            d->SetEnabled(true);
    held_.clear();
}
