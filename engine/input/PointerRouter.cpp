#include "engine/input/PointerRouter.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

bool TakesPointer(const Behaviour& b) {
    // A component meets input only once its start has run: before it, its companions may not be set up.
    return b.HandlesPointer() && b.IsActiveAndEnabled() && b.IsStarted();
}

SceneObject* HandlerOf(SceneObject* o) {
    for (; o; o = o->Parent())
        for (auto& c : o->Components())
            if (Behaviour* b = c->AsBehaviour(); b && TakesPointer(*b))
                return o;
    return nullptr;
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

int PointerRouter::SortingOrder(const SceneObject& o) {
    for (auto& c : o.Components())
        if (IsSprite(*c))
            return static_cast<const SpriteRenderer&>(*c).sortingOrder;
    return 0;
}

bool PointerRouter::IsSprite(const Component& c) {
    // A cast once for each type met, then its registered type tells.
    const TypeInfo* type = &c.Type();
    for (auto& [known, sprite] : spriteTypes_)
        if (known == type)
            return sprite;
    bool sprite = dynamic_cast<const SpriteRenderer*>(&c) != nullptr;
    spriteTypes_.emplace_back(type, sprite);
    return sprite;
}

bool PointerRouter::Above(const Collider2D& a, const Collider2D& b) {
    int oa = SortingOrder(a.Owner()), ob = SortingOrder(b.Owner());
    if (oa != ob)
        return oa > ob;
    return services_.GetScenes().IsLaterInHierarchy(a.Owner(), b.Owner());
}

SceneObject* PointerRouter::TargetAt(Vec2 screen) {
    // A pointer that has not moved, over a world that nothing has changed since, finds what it found.
    uint64_t era = services_.GetUI().InputEra();
    if (era != 0 && era == looked_.era && screen == looked_.at)
        return looked_.target.Get();
    SceneObject* target = Find(screen);
    looked_ = {era, screen, target};
    return target;
}

SceneObject* PointerRouter::Find(Vec2 screen) {
    const Services& engine = services_;
    // The UI lies over the world: a graphic there takes the press even when nothing on it handles it.
    if (Graphic* g = engine.GetUI().Raycast(screen))
        return HandlerOf(&g->Owner());
    Camera* camera = Camera::Main(services_);
    if (!camera)
        return nullptr;
    Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Collider2D* top = nullptr;
    engine.GetPhysics().OverlapPointAll({world.x, world.y}, hits_);
    for (Collider2D* c : hits_)
        if (!top || Above(*c, *top))
            top = c;
    return top ? HandlerOf(&top->Owner()) : nullptr;
}

void PointerRouter::Handle(const InputEvent& e) {
    bool pressing = press_.pointer >= 0;
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            if (!pressing)
                Down(e, TargetAt(e.position));
            break;
        case InputEvent::Kind::PointerMove:
            if (!pressing || e.pointer == press_.pointer)
                Move(e);
            break;
        case InputEvent::Kind::PointerUp:
            if (pressing && e.pointer == press_.pointer)
                Up(e, TargetAt(e.position));
            break;
        default:
            break;
    }
}

PointerEvent PointerRouter::EventAt(Vec2 position) {
    bool pressing = press_.pointer >= 0;
    return {position, press_.start, pressing ? position - press_.last : Vec2{}, press_.dragging,
            press_.target.Get()};
}

void PointerRouter::Down(const InputEvent& e, SceneObject* over) {
    press_ = {e.pointer, over, e.position, e.position, false};
    PointerEvent pe = EventAt(e.position);
    Hover(over, pe);
    // A press elsewhere than on the selected control takes the selection away from it.
    EventSystem& ui = services_.GetUI();
    SceneObject* selectable = over && over->GetComponent<Selectable>() ? over : nullptr;
    if (selectable != ui.CurrentSelected())
        ui.SetSelectedGameObject(nullptr);
    Send(over, [&](Behaviour& b) { b.OnPointerDown(pe); });
}

void PointerRouter::Move(const InputEvent& e) {
    PointerEvent pe = EventAt(e.position);
    Hover(TargetAt(e.position), pe);
    if (press_.pointer < 0)
        return;
    press_.last = e.position;
    SceneObject* target = press_.target.Get();
    if (!target)
        return;
    if (!press_.dragging && Distance(e.position, press_.start) >= dragThreshold) {
        Send(target, [&](Behaviour& b) { b.OnBeginDrag(pe); });
        press_.dragging = true;
    }
    pe.dragging = press_.dragging;
    if (press_.dragging)
        Send(target, [&](Behaviour& b) { b.OnDrag(pe); });
}

void PointerRouter::Up(const InputEvent& e, SceneObject* over) {
    PointerEvent pe = EventAt(e.position);
    Hover(over, pe);
    if (SceneObject* target = press_.target.Get()) {
        Send(target, [&](Behaviour& b) { b.OnPointerUp(pe); });
        if (over == target)
            Send(target, [&](Behaviour& b) { b.OnPointerClick(pe); });
        if (pe.dragging)
            Send(target, [&](Behaviour& b) { b.OnEndDrag(pe); });
    }
    press_ = {};
}

void PointerRouter::Hover(SceneObject* over, const PointerEvent& e) {
    SceneObject* old = hovered_.Get();
    if (old == over)
        return;
    hovered_ = over;
    Send(old, [&](Behaviour& b) { b.OnPointerExit(e); });
    Send(over, [&](Behaviour& b) { b.OnPointerEnter(e); });
}

template <class F>
void PointerRouter::Send(SceneObject* target, F call) {
    if (!target)
        return;
    // The handlers are gathered first, as a call may add or remove components; nested sends stack above.
    size_t begin = handlers_.size();
    for (auto& c : target->Components())
        if (Behaviour* b = c->AsBehaviour(); b && TakesPointer(*b))
            handlers_.push_back(b);
    if (handlers_.size() == begin)
        return;
    // What the handlers change, the UI lays out again before the next lookup.
    EventSystem& ui = services_.GetUI();
    ui.BeginHandlers();
    for (size_t i = begin; i < handlers_.size(); ++i)
        if (Behaviour* b = handlers_[i].Get(); b && TakesPointer(*b))
            call(*b);
    ui.EndHandlers();
    handlers_.resize(begin);
}

}  // namespace engine
