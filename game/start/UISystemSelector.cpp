/*
 * Makes the owning object both the first and the current selection of the UI on enable, unless it
 * was already the first.
 */
#include "game/start/UISystemSelector.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "engine/ui/EventSystem.h"

void UISystemSelector::OnLoad() {
    SetEnabled(true);
}

void UISystemSelector::OnEnable() {
    engine::EventSystem& ui = GetServices().GetUI();
    bool wasFirst = ui.firstSelected.Get() == &Owner();
    ui.firstSelected = &Owner();
    if (wasFirst) {
        engine::Log::Info("Is already selected");
        return;
    }
    // Selection passes through null, so the object is selected anew even if it was current.
    ui.SetSelectedGameObject(nullptr);
    ui.SetSelectedGameObject(&Owner());
}

namespace {
const auto registered = engine::Reflect<UISystemSelector>("UISystemSelector");
}
