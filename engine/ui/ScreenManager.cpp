/*
 * Swaps the active screen and animates the incoming one, and separately keeps a stack of popup
 * copies. ShowScreen settles any running transition, switches the objects, moves the focus and
 * records what is to be animated; OnUpdate then drives Place until FinishTransition applies the
 * final state. Popups that close by themselves leave their entries in open_, so its readers skip
 * dead ones.
 */
#include "engine/ui/ScreenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Popup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void ScreenManager::OnLoad() {
    // This only records the current screen; it activates and hides nothing.
    for (const Ref<SceneObject>& screen : screens)
        if (screen && screen->ActiveSelf()) {
            current_ = screen.Get();
            break;
        }
}

// Empty entries are passed over, and the first match wins when names repeat.
SceneObject* ScreenManager::FindScreen(const std::string& name) const {
    for (const Ref<SceneObject>& screen : screens)
        if (screen && screen->name == name)
            return screen.Get();
    return nullptr;
}

bool ScreenManager::ShowScreen(const std::string& name) {
    SceneObject* next = FindScreen(name);
    if (!next) {
        Log::Info("ScreenManager: no screen named " + name);
        return false;
    }
    // This must come before the rest position is read below. Showing the same screen again in
    // mid-transition would otherwise take its lowered position as the one to return to.
    FinishTransition();
    if (SceneObject* previous = current_.Get(); previous && previous != next)
        previous->SetActive(false);
    current_ = next;
    // Activation comes before the focus search, which accepts only controls that are active and
    // enabled.
    next->SetActive(true);
    FocusFirstControl(*next);
    if (transitionDuration <= 0)
        return true;
    // Found once, so that the frames of the transition look nothing up.
    auto* rect = next->GetComponent<RectTransform>();
    if (rect)
        restPosition_ = rect->anchoredPosition;
    auto* group = next->GetComponent<CanvasGroup>();
    // An added group stays on the screen and is found again the next time it is shown.
    enteringGroup_ = group ? group : next->AddComponent<CanvasGroup>();
    enteringRect_ = rect;
    entering_ = next;
    elapsed_ = 0;
    // Applying the first step now makes the screen transparent and lowered without waiting for the
    // next update.
    Place(0);
    return true;
}

void ScreenManager::FocusFirstControl(SceneObject& screen) {
    EventSystem& ui = GetServices().GetUI();
    // A control of the screen that took the focus as it was shown keeps it.
    for (const SceneObject* o = ui.CurrentSelected(); o; o = o->Parent())
        if (o == &screen)
            return;
    for (Selectable* control : screen.GetComponentsInChildren<Selectable>())
        if (control->interactable && control->IsActiveAndEnabled()) {
            ui.SetSelectedGameObject(&control->Owner());
            return;
        }
}

SceneObject* ScreenManager::ShowPopup(const std::string& name) {
    for (const std::shared_ptr<Template>& popup : popups) {
        // Templates that are empty or carry no name are skipped.
        if (!popup || !popup->object.contains("name") || popup->object["name"] != name)
            continue;
        SceneObject* parent = popupParent ? popupParent.Get() : &Owner();
        SceneObject* copy = GetServices().GetScenes().Instantiate(*popup, parent);
        if (copy)
            open_.push_back(copy);
        return copy;
    }
    Log::Info("ScreenManager: no popup named " + name);
    return nullptr;
}

void ScreenManager::CloseTopPopup() {
    while (!open_.empty()) {
        SceneObject* top = open_.back().Get();
        open_.pop_back();
        // Destruction waits for the end of the frame, so a popup closed earlier in this frame can
        // still be here; skipping it lets two calls in one frame close two popups.
        if (!top || top->IsDestroyPending())
            continue;
        // Popup::Close also hands the focus back, which a plain Destroy does not.
        if (auto* popup = top->GetComponent<Popup>())
            popup->Close();
        else
            Destroy(*top);
        return;
    }
}

size_t ScreenManager::OpenPopupCount() const {
    return static_cast<size_t>(std::count_if(
        open_.begin(), open_.end(), [](const Ref<SceneObject>& p) { return p && !p->IsDestroyPending(); }));
}

void ScreenManager::OnUpdate() {
    if (!entering_)
        return;
    elapsed_ += GetServices().DeltaTime();
    // The division below is reached only while the duration exceeds the elapsed time, so a
    // duration set to 0 in mid-transition simply finishes it.
    if (elapsed_ >= transitionDuration)
        FinishTransition();
    else
        Place(elapsed_ / transitionDuration);
}

void ScreenManager::FinishTransition() {
    if (entering_)
        Place(1);
    // The reset comes last because Place does nothing once entering_ is empty.
    entering_.Reset();
}

void ScreenManager::Place(float t) {
    if (!entering_)
        return;
    // Cubic ease-out: t = 0.5 gives 0.875, so with a rise of 48 the screen is 6 below its rest
    // position.
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    if (CanvasGroup* group = enteringGroup_.Get()) {
        group->alpha = eased;
        // Controls wait for the screen to settle, so that a tap meant for the old screen does not land here.
        group->interactable = t >= 1;
    }
    // Working from the rest position each time avoids drift, but overwrites a position set by
    // others during the transition.
    if (RectTransform* rect = enteringRect_.Get())
        rect->anchoredPosition = {restPosition_.x, restPosition_.y - transitionRise * (1 - eased)};
}

namespace {
const auto screenManagerType = Reflect<ScreenManager>("ScreenManager")
                                   .Field("screens", &ScreenManager::screens)
                                   .Field("popups", &ScreenManager::popups)
                                   .Field("popupParent", &ScreenManager::popupParent)
                                   .Field("transitionDuration", &ScreenManager::transitionDuration)
                                   .Field("transitionRise", &ScreenManager::transitionRise)
                                   .Method("ShowScreen", &ScreenManager::ShowScreen)
                                   .Method("ShowPopup", &ScreenManager::ShowPopup)
                                   .Method("CloseTopPopup", &ScreenManager::CloseTopPopup);
}  // namespace

}  // namespace engine
