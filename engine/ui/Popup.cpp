/*
 * Takes a popup from start to removal: OnStart remembers the selection, moves it to the first
 * interactable control and makes the object transparent, OnUpdate eases alpha and scale, and Close
 * returns the selection and destroys the object. The closing flag halts the animation and turns a
 * second Close into a no-op.
 */
#include "engine/ui/Popup.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

CanvasGroup& GroupOf(SceneObject& o) {
    auto* group = o.GetComponent<CanvasGroup>();
    return group ? *group : *o.AddComponent<CanvasGroup>();
}

}  // namespace

void Popup::OnStart() {
    EventSystem& ui = GetServices().GetUI();
    previousSelection_ = ui.CurrentSelected();
    for (Selectable* control : Owner().GetComponentsInChildren<Selectable>())
        if (control->IsInteractable()) {
            ui.SetSelectedGameObject(&control->Owner());
            break;
        }
    group_ = &GroupOf(Owner());
    group_->alpha = 0;
}

void Popup::OnUpdate() {
    if (closing_ || elapsed_ >= appearDuration)
        return;
    elapsed_ += GetServices().DeltaTime();
    float t = appearDuration > 0 ? std::min(1.0f, elapsed_ / appearDuration) : 1;
    // Eases out, overshooting a little, as a popup does on a phone.
    float s = 1 - (1 - t) * (1 - t);
    if (!group_)
        group_ = &GroupOf(Owner());
    group_->alpha = s;
    // Halfway, at t = 0.5, s is 0.75 and the scale is 0.9 + 0.075 + 0.04 = 1.015; at t = 1 the
    // sine term fades out and leaves 1.
    float scale = 0.9f + 0.1f * s + 0.04f * std::sin(t * 3.14159265f);
    Owner().GetTransform().localScale = {scale, scale, 1};
}

void Popup::Close() {
    if (closing_)
        return;
    closing_ = true;
    EventSystem& ui = GetServices().GetUI();
    // The focus goes back only if it still lies in this popup, so a selection made elsewhere, or
    // in a popup nested inside, is left alone.
    if (ui.CurrentSelected() && ui.CurrentSelected()->GetComponentInParent<Popup>() == this)
        ui.SetSelectedGameObject(previousSelection_.Get());
    Destroy(Owner());
}

namespace {
const auto popupType =
    Reflect<Popup>("Popup").Field("appearDuration", &Popup::appearDuration).Method("Close", &Popup::Close);
}  // namespace

}  // namespace engine
