#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/PointerEvent.h"

namespace engine {

class Behaviour;
class Collider2D;
class Component;
class SceneObject;
class Services;
struct TypeInfo;

/// Turns pointer events into the pointer calls of behaviours. A press goes to the topmost UI element under
/// the pointer, else to the topmost collider under it (higher SpriteRenderer sortingOrder on the collider's
/// object first, then the later in the hierarchy). The target is the nearest object, the one hit or an
/// ancestor, with an enabled behaviour whose HandlesPointer() is true; each such behaviour on it is called.
/// One pointer at a time: the events of another finger are ignored until the first one lifts.
class PointerRouter {
  public:
    /// services: where targets are looked up; not owned, outlives the router.
    explicit PointerRouter(const Services& services) : services_(services) {}

    /// Screen pixels a press must move before it becomes a drag.
    float dragThreshold = 10;

    void Handle(const InputEvent& e);
    /// The object that would take a press at a screen point, or null.
    SceneObject* TargetAt(Vec2 screen);
    /// The object being pressed, or null.
    SceneObject* Pressed() const { return press_.target.Get(); }

  private:
    const Services& services_;
    // Reused by every lookup, so that routing a pointer allocates nothing.
    std::vector<Collider2D*> hits_;
    struct Press {
        int pointer = -1;
        Ref<SceneObject> target;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };

    void Down(const InputEvent& e, SceneObject* over);
    void Move(const InputEvent& e);
    void Up(const InputEvent& e, SceneObject* over);
    void Hover(SceneObject* over, const PointerEvent& e);
    /// The lookup of TargetAt.
    SceneObject* Find(Vec2 screen);
    PointerEvent EventAt(Vec2 position);
    /// Whether a takes a press before b: the higher sprite sortingOrder on its object, else the later one
    /// in the hierarchy.
    bool Above(const Collider2D& a, const Collider2D& b);
    int SortingOrder(const SceneObject& o);
    bool IsSprite(const Component& c);
    template <class F>
    void Send(SceneObject* target, F call);

    Press press_;
    /// The last lookup, and the UI's input era it was made in.
    struct Looked {
        uint64_t era = 0;
        Vec2 at;
        Ref<SceneObject> target;
    };
    Looked looked_;
    Ref<SceneObject> hovered_;
    std::vector<Ref<Behaviour>> handlers_;
    /// The component types met so far, and whether they are sprite renderers.
    std::vector<std::pair<const TypeInfo*, bool>> spriteTypes_;
};

}  // namespace engine
