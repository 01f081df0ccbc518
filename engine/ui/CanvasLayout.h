#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Behaviour;
class Canvas;
class Component;
class Graphic;
class InputField;
class LayoutGroup;
class RectTransform;
class SceneObject;
class Selectable;
class Services;

/// The canvases' widgets, registered while enabled, and their layout. The objects below the root canvases
/// are kept as one list in hierarchy order, made again only when objects or components come, go or move
/// (SceneObject::HierarchyVersion()) or a widget registers or leaves; a layout is one pass over that list.
class CanvasLayout {
  public:
    /// A control shown by the last layout, with the rectangle on its object (null without one).
    struct ShownSelectable {
        Selectable* selectable;
        const RectTransform* rect;
    };

    /// services: the scenes that give the hierarchy order; not owned, outlive the layout.
    explicit CanvasLayout(const Services& services) : services_(services) {}

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Graphic& graphic);
    void Remove(Graphic& graphic);
    void Add(Selectable& selectable);
    void Remove(Selectable& selectable);
    void Add(LayoutGroup& group);
    void Remove(LayoutGroup& group);
    void Add(CanvasGroup& group);
    void Remove(CanvasGroup& group);
    void Add(InputField& field);
    void Remove(InputField& field);

    /// Places every shown rectangle for a screen of this size (pixels) and gathers what is drawn.
    void Run(Vec2 screen);
    /// Whether the last layout placed this rectangle.
    bool IsShown(const RectTransform& rect) const;
    /// Whether widgets, objects or components have come, gone or moved since the last layout.
    bool IsStale() const;

    /// The root canvases shown, in drawing order, as of the last layout.
    const std::vector<Canvas*>& Canvases() const { return shownCanvases_; }
    /// The graphics to draw, back to front, as of the last layout.
    const std::vector<Graphic*>& DrawList() const { return drawList_; }
    /// The topmost graphic of the last layout with raycastTarget under a screen point, unless a canvas
    /// group above it lets the pointer through.
    Graphic* HitAt(Vec2 screen) const;
    /// The controls shown, in drawing order, as of the last layout.
    const std::vector<ShownSelectable>& Selectables() const { return selectables_; }
    /// The enabled input fields.
    const std::vector<InputField*>& Fields() const { return fields_; }
    /// The component as an enabled control, or null.
    Selectable* AsSelectable(const Component& component) const;

  private:
    enum class Kind : uint8_t { CanvasGroup, LayoutGroup, Selectable, Graphic };
    struct Part {
        Kind kind;
        Behaviour* behaviour;
    };
    /// One object below a root canvas; its subtree is the nodes up to end.
    struct Node {
        SceneObject* object;
        RectTransform* rect;
        Canvas* canvas;
        uint32_t parent;
        uint32_t end;
        uint32_t partsBegin;
        uint32_t partsEnd;
    };
    struct Root {
        Canvas* canvas;
        uint32_t begin;
        uint32_t end;
    };
    /// What a node hands down to its children.
    struct Placed {
        Rect rect;
        Vec2 unit;
        CanvasGroup::Effect group;
    };

    void AddPart(Kind kind, Behaviour& b);
    void RemovePart(Behaviour& b);
    void Flatten();
    void FlattenTree(SceneObject& object, uint32_t parent);
    void Pass(Vec2 screen);
    void PlaceCanvas(const Root& root, Vec2 screen);
    void PlaceNode(uint32_t index, const Placed& in, bool isRoot);
    void Arrange(LayoutGroup& group, uint32_t index, const Placed& placed);

    const Services& services_;
    std::vector<Canvas*> canvases_;
    std::vector<Part> parts_;
    std::vector<InputField*> fields_;
    uint64_t version_ = 1;
    uint64_t flattenedVersion_ = 0;
    uint64_t flattenedHierarchy_ = 0;

    std::vector<Canvas*> rootCanvases_;
    std::vector<Root> roots_;
    std::vector<Node> nodes_;
    std::vector<Part> nodeParts_;

    uint64_t pass_ = 0;
    std::vector<Placed> placed_;
    std::vector<const Root*> shownRoots_;
    std::vector<Canvas*> shownCanvases_;
    std::vector<Graphic*> drawList_;
    std::vector<const RectTransform*> drawRects_;
    std::vector<ShownSelectable> selectables_;
    std::vector<RectTransform*> children_;
};

}  // namespace engine
