#include "engine/ui/EventSystem.h"

#include <limits>

#include "engine/platform/Backend.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

bool HasCanvasAbove(const SceneObject& o) {
    for (const SceneObject* p = o.Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>())
            return true;
    return false;
}

/// Calls f with each enabled behaviour of type T on the object; calls may add components meanwhile.
template <class T, class F>
void ForEachEnabled(SceneObject& o, F f) {
    for (size_t i = 0; i < o.Components().size(); ++i)
        if (auto* t = dynamic_cast<T*>(o.Components()[i].get()); t && t->enabled)
            f(*t);
}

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

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    SceneObject* old = current_.Get();
    if (old == object)
        return;
    current_ = object;
    if (old)
        ForEachEnabled<Selectable>(*old, [](Selectable& s) { s.OnDeselect(); });
    // A deselect handler may have moved the selection on already.
    if (object && current_.Get() == object)
        ForEachEnabled<Selectable>(*object, [](Selectable& s) { s.OnSelect(); });
}

void EventSystem::CollectCanvas(SceneObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->enabled && !HasCanvasAbove(object))
        roots_.emplace_back(canvas);
}

void EventSystem::SortCanvas(Canvas* canvas) {
    // Insertion keeps canvases of equal order in hierarchy order, without the buffer a stable sort takes.
    auto at = canvases_.end();
    while (at != canvases_.begin() && (*(at - 1))->sortingOrder > canvas->sortingOrder)
        --at;
    canvases_.insert(at, canvas);
}

void EventSystem::Layout() {
    ++pass_;
    canvases_.clear();
    drawList_.clear();
    selectables_.clear();
    const Services& engine = services_;
    if (canvasesChanged_) {
        canvasesChanged_ = false;
        roots_.clear();
        engine.GetScenes().VisitObjects(
            [this](const SceneObject& o) { CollectCanvas(const_cast<SceneObject&>(o)); }, false);
    }
    for (const Ref<Canvas>& root : roots_)
        if (Canvas* canvas = root.Get(); canvas && canvas->IsActiveAndEnabled())
            SortCanvas(canvas);
    Vec2 screen = engine.GetBackend().ScreenSize();
    for (Canvas* canvas : canvases_) {
        float scale = canvas->ScaleFactorFor(screen);
        LayoutTree(canvas->Owner(), {0, 0, screen.x, screen.y}, {scale, scale}, CanvasGroup::Effect{}, true);
    }
    for (Selectable* s : selectables_)
        if (Graphic* g = s->targetGraphic.Get())
            g->tint_ = s->StateColor();
}

void EventSystem::LayoutTree(SceneObject& o, Rect parent, Vec2 unit, CanvasGroup::Effect group,
                             bool isCanvas) {
    if (!o.ActiveSelf())
        return;
    if (auto* nested = o.GetComponent<Canvas>(); nested && !isCanvas && !nested->enabled)
        return;
    Rect rect = parent;
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt) {
        Vec3 scale = o.GetTransform().localScale;
        if (!isCanvas) {
            rect = rt->Place(parent, unit);
            unit = {unit.x * scale.x, unit.y * scale.y};
        }
        rt->rect_ = rect;
        rt->pixelScale_ = unit.y;
        rt->layoutPass_ = pass_;
    }
    CanvasGroup::Combine(o, group);
    ForEachEnabled<Behaviour>(o, [&](Behaviour& b) {
        if (auto* slider = dynamic_cast<Slider*>(&b))
            slider->UpdateVisuals();
        if (auto* field = dynamic_cast<InputField*>(&b))
            field->UpdateDisplay();
        if (auto* layout = dynamic_cast<LayoutGroup*>(&b); layout && unit.x != 0 && unit.y != 0)
            layout->Arrange({rect.width / unit.x, rect.height / unit.y});
        if (auto* graphic = dynamic_cast<Graphic*>(&b); graphic && rt) {
            graphic->tint_ = Color{};
            graphic->groupAlpha_ = group.alpha;
            graphic->blocksRaycasts_ = group.blocksRaycasts;
            drawList_.push_back(graphic);
        }
        if (auto* selectable = dynamic_cast<Selectable*>(&b))
            selectables_.push_back(selectable);
    });
    for (size_t i = 0; i < o.ChildCount(); ++i)
        LayoutTree(*o.Child(i), rect, unit, group, false);
}

Graphic* EventSystem::Raycast(Vec2 screen) {
    Layout();
    for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
        Graphic* g = *it;
        if (g->raycastTarget && g->blocksRaycasts_ && g->ScreenRect().Contains(screen))
            return g;
    }
    return nullptr;
}

bool EventSystem::IsShown(const RectTransform& rect) const {
    return pass_ != 0 && rect.layoutPass_ == pass_;
}

void EventSystem::BeginEventHandling() {
    if (!firstSelected || firstSelected.Id() == appliedFirst_)
        return;
    appliedFirst_ = firstSelected.Id();
    if (!current_)
        SetSelectedGameObject(firstSelected.Get());
}

void EventSystem::OnKeyDown(Key key) {
    SceneObject* selected = current_.Get();
    if (selected) {
        bool used = false;
        ForEachEnabled<Selectable>(*selected, [&](Selectable& s) { used = used || s.OnKey(key); });
        if (used)
            return;
    }
    if (key == Key::Return || key == Key::Space) {
        if (selected)
            ForEachEnabled<Selectable>(*selected, [](Selectable& s) { s.OnSubmit(); });
    } else if (Direction(key) != Vec2{}) {
        Navigate(key);
    }
}

void EventSystem::OnText(std::string_view text) {
    SceneObject* selected = current_.Get();
    if (!selected)
        return;
    ForEachEnabled<InputField>(*selected, [&](InputField& field) {
        if (field.IsEditing())
            field.Type(text);
    });
}

void EventSystem::Navigate(Key direction) {
    SceneObject* selected = current_.Get();
    if (!selected) {
        if (firstSelected)
            SetSelectedGameObject(firstSelected.Get());
        return;
    }
    Layout();
    const auto* from = selected->GetComponent<RectTransform>();
    if (!from || !IsShown(*from))
        return;
    Vec2 origin = from->ScreenRect().Center(), d = Direction(direction);
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* s : selectables_) {
        const auto* rt = s->GetComponent<RectTransform>();
        if (&s->Owner() == selected || !rt || !s->IsInteractable())
            continue;
        Vec2 v = rt->ScreenRect().Center() - origin;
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
    if (best)
        SetSelectedGameObject(&best->Owner());
}

}  // namespace engine
