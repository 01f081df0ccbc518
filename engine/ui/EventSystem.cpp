#include "engine/ui/EventSystem.h"

#include <limits>

#include "engine/platform/Backend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

Vec2 Direction(Key key) {
    switch (key) {
        case Key::Left:
            return {-1, 0};
        case Key::Right:
            return {1, 0};
        case Key::Up:
            return {0, 1};
        case Key::Down:
            return {0, -1};
        default:
            return {};
    }
}

}  // namespace

// calls_ serves as a stack: each call works on the entries from begin on and cuts them off at the
// end. The loop goes by index and copies the pointer out, as a nested call may grow the vector and
// move its storage.
template <class F>
void EventSystem::ForEachSelectable(SceneObject& object, F call) {
    // Gathered first, as a call may add or remove components; nested calls stack above.
    size_t begin = calls_.size();
    for (const auto& c : object.Components())
        if (Selectable* s = widgets_.AsSelectable(*c))
            calls_.emplace_back(s);
    BeginHandlers();
    for (size_t i = begin; i < calls_.size(); ++i)
        if (Selectable* s = calls_[i].Get(); s && s->enabled)
            call(*s);
    EndHandlers();
    calls_.resize(begin);
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    SceneObject* old = current_.Get();
    if (old == object)
        return;
    // Set before the handlers run, so that they see the new selection and a handler's own choice
    // is not overwritten.
    current_ = object;
    if (old)
        ForEachSelectable(*old, [](Selectable& s) { s.OnDeselect(); });
    // A deselect handler may have moved the selection on already.
    if (object && current_.Get() == object)
        ForEachSelectable(*object, [](Selectable& s) { s.OnSelect(); });
}

void EventSystem::Layout() {
    laidOutFor_ = services_.GetBackend().ScreenSize();
    widgets_.Run(laidOutFor_);
    reusable_ = true;
}

void EventSystem::LayOutIfStale() {
    // While a handler runs, handlers_ is above 0 and each query lays out anew, since the handler
    // may change things between two of them.
    bool fresh = handling_ && handlers_ == 0 && reusable_ && !widgets_.IsStale() &&
                 laidOutFor_ == services_.GetBackend().ScreenSize();
    if (!fresh)
        Layout();
}

void EventSystem::EndHandlers() {
    if (--handlers_ == 0) {
        reusable_ = false;
        ++era_;
    }
}

Graphic* EventSystem::Raycast(Vec2 screen) {
    LayOutIfStale();
    return widgets_.HitAt(screen);
}

void EventSystem::BeginEventHandling() {
    // Anything may have run since the last layout: the events' first query lays out again.
    handling_ = true;
    reusable_ = false;
    ++era_;
    if (!firstSelected || firstSelected.Id() == appliedFirst_)
        return;
    // Noted even when something is selected already, so this setting is used up and does not apply
    // later.
    appliedFirst_ = firstSelected.Id();
    if (!current_)
        SetSelectedGameObject(firstSelected.Get());
}

void EventSystem::EndEventHandling() {
    handling_ = false;
}

bool EventSystem::OnKeyDown(Key key) {
    SceneObject* selected = current_.Get();
    if (selected) {
        bool used = false;
        ForEachSelectable(*selected, [&](Selectable& s) { used = used || s.OnKey(key); });
        if (used)
            return true;
    }
    if (key == Key::Return || key == Key::Space) {
        if (selected)
            ForEachSelectable(*selected, [](Selectable& s) { s.OnSubmit(); });
    } else if (Direction(key) != Vec2{}) {
        return Navigate(key);
    }
    return false;
}

void EventSystem::OnText(std::string_view text) {
    if (SceneObject* selected = current_.Get())
        ForEachSelectable(*selected, [&](Selectable& s) { s.OnText(text); });
}

bool EventSystem::Navigate(Key direction) {
    SceneObject* selected = current_.Get();
    if (!selected) {
        if (firstSelected)
            SetSelectedGameObject(firstSelected.Get());
        return false;
    }
    LayOutIfStale();
    const auto* from = selected->GetComponent<RectTransform>();
    if (!from || !IsShown(*from))
        return false;
    Vec2 origin = from->ScreenRect().Center(), d = Direction(direction);
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (const CanvasLayout::ShownSelectable& shown : widgets_.Selectables()) {
        Selectable* s = shown.selectable;
        if (&s->Owner() == selected || !shown.rect || !s->IsInteractable())
            continue;
        Vec2 v = shown.rect->ScreenRect().Center() - origin;
        float along = v.x * d.x + v.y * d.y;
        if (along <= 0)
            continue;
        // Near and in line wins: the projection over the squared distance.
        float score = along / (v.x * v.x + v.y * v.y);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (!best)
        return false;
    SetSelectedGameObject(&best->Owner());
    return true;
}

}  // namespace engine
