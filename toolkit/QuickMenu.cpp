/*
 * Backs the quick controls with state kept in the StorySession: the toggles flip the skip flag and
 * the auto-advance preference there. OnUpdate then brings both lights in line with that state, so
 * a change made elsewhere, such as a choice menu ending the skip, shows too.
 */
#include "toolkit/QuickMenu.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/Flowchart.h"
#include "toolkit/StorySession.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<QuickMenu>("QuickMenu")
                              .Field("skipLit", &QuickMenu::skipLit)
                              .Field("autoLit", &QuickMenu::autoLit)
                              .Method("Back", &QuickMenu::Back)
                              .Method("ToggleSkip", &QuickMenu::ToggleSkip)
                              .Method("ToggleAuto", &QuickMenu::ToggleAuto)
                              .Method("IsSkipping", &QuickMenu::IsSkipping);

}  // namespace

void QuickMenu::OnLoad() {
    // Skipping never carries into the next scene.
    loaded_ = decltype(loaded_)::Closure(
        [this](engine::Scene&) { StorySession::Of(GetServices()).skipping = false; });
    // Kept as a member because OnDestroy has to pass the same delegate to Remove.
    GetServices().GetScenes().sceneLoaded.Add(loaded_);
}

void QuickMenu::OnDestroy() {
    // The listener captures this, so it must not stay registered once the object is gone.
    if (const engine::Services* services = FindServices())
        services->GetScenes().sceneLoaded.Remove(loaded_);
}

void QuickMenu::Back() {
    Flowchart::StepBack(GetServices(), 1);
}

void QuickMenu::ToggleSkip() {
    StorySession& session = StorySession::Of(GetServices());
    session.skipping = !session.skipping;
}

bool QuickMenu::IsSkipping() {
    // After ToggleSkip this turns true only once OnUpdate has switched the light on; without a
    // skipLit it stays false.
    return StorySession::Of(GetServices()).skipping && skipLit && skipLit->ActiveSelf();
}

void QuickMenu::ToggleAuto() {
    StoryPreferences& prefs = StorySession::Of(GetServices()).Preferences();
    prefs.SetAutoAdvance(!prefs.AutoAdvance());
}

void QuickMenu::OnUpdate() {
    StorySession& session = StorySession::Of(GetServices());
    // Compared first, so SetActive is called on a change and not every frame.
    if (skipLit && skipLit->ActiveSelf() != session.skipping)
        skipLit->SetActive(session.skipping);
    bool autoOn = session.Preferences().AutoAdvance();
    if (autoLit && autoLit->ActiveSelf() != autoOn)
        autoLit->SetActive(autoOn);
}

}  // namespace toolkit
