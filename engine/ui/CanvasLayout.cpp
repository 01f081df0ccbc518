/*
 * Keeps the registered widgets and lays them out in two stages. Flatten turns the trees below the
 * root canvases into one list, parents before children, with each object's widgets beside it. Pass
 * walks that list, handing rectangle, scale and group effect from parent to child, and fills the
 * draw list that HitAt searches. Registration only raises a version number, which Run compares to
 * decide whether to flatten again.
 */
#include "engine/ui/CanvasLayout.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// A widget enabled or disabled by a layout's own calls (a placeholder shown) is laid out by one more pass.
constexpr int kMaxPasses = 3;

bool HasCanvasAbove(const SceneObject& o) {
    // Starts at the parent, so a canvas does not count as being above itself.
    for (const SceneObject* p = o.Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>())
            return true;
    return false;
}

size_t IndexOnObject(const Component& c) {
    const auto& all = c.Owner().Components();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &c)
            return i;
    return all.size();
}

template <class T>
void Erase(std::vector<T*>& list, const T& item) {
    std::erase_if(list, [&](const T* t) { return t == &item; });
}

}  // namespace

void CanvasLayout::Add(Canvas& canvas) {
    canvases_.push_back(&canvas);
    ++version_;
}
void CanvasLayout::Remove(Canvas& canvas) {
    Erase(canvases_, canvas);
    ++version_;
}
void CanvasLayout::Add(Graphic& graphic) {
    AddPart(Kind::Graphic, graphic);
}
void CanvasLayout::Remove(Graphic& graphic) {
    RemovePart(graphic);
}
void CanvasLayout::Add(Selectable& selectable) {
    AddPart(Kind::Selectable, selectable);
}
void CanvasLayout::Remove(Selectable& selectable) {
    RemovePart(selectable);
}
void CanvasLayout::Add(LayoutGroup& group) {
    AddPart(Kind::LayoutGroup, group);
}
void CanvasLayout::Remove(LayoutGroup& group) {
    RemovePart(group);
}
void CanvasLayout::Add(CanvasGroup& group) {
    AddPart(Kind::CanvasGroup, group);
}
void CanvasLayout::Remove(CanvasGroup& group) {
    RemovePart(group);
}
void CanvasLayout::Add(InputField& field) {
    // No version change here: the flattened list holds no input fields.
    fields_.push_back(&field);
}
void CanvasLayout::Remove(InputField& field) {
    Erase(fields_, field);
}

void CanvasLayout::AddPart(Kind kind, Behaviour& b) {
    parts_.push_back({kind, &b});
    ++version_;
}

void CanvasLayout::RemovePart(Behaviour& b) {
    std::erase_if(parts_, [&](const Part& p) { return p.behaviour == &b; });
    ++version_;
}

Selectable* CanvasLayout::AsSelectable(const Component& component) const {
    // Addresses are compared as Component, and the kind is checked before the cast down to
    // Selectable.
    for (const Part& p : parts_)
        if (p.kind == Kind::Selectable && static_cast<const Component*>(p.behaviour) == &component)
            return static_cast<Selectable*>(p.behaviour);
    return nullptr;
}

Graphic* CanvasLayout::HitAt(Vec2 screen) const {
    // Last drawn is topmost, so the search runs backwards. Testing before the decrement also copes
    // with an empty list.
    for (size_t i = drawList_.size(); i-- > 0;) {
        Graphic* g = drawList_[i];
        if (g->raycastTarget && g->blocksRaycasts_ && drawRects_[i]->ScreenRect().Contains(screen))
            return g;
    }
    return nullptr;
}

bool CanvasLayout::IsShown(const RectTransform& rect) const {
    // Pass 0 means that no layout has run yet, when nothing is shown.
    return pass_ != 0 && rect.layoutPass_ == pass_;
}

bool CanvasLayout::IsStale() const {
    // The versions start out different, so the first Run always flattens.
    return flattenedVersion_ != version_ || flattenedHierarchy_ != SceneObject::HierarchyVersion();
}

void CanvasLayout::Flatten() {
    flattenedVersion_ = version_;
    flattenedHierarchy_ = SceneObject::HierarchyVersion();
    roots_.clear();
    nodes_.clear();
    nodeParts_.clear();
    // By object, then in the order of the components on it, so that each node takes one run of them.
    std::sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) {
        const SceneObject* x = &a.behaviour->Owner();
        const SceneObject* y = &b.behaviour->Owner();
        // std::less orders pointers to unrelated objects reliably, which a plain comparison does
        // not promise. FlattenTree must search with the same order.
        if (x != y)
            return std::less<const SceneObject*>()(x, y);
        return IndexOnObject(*a.behaviour) < IndexOnObject(*b.behaviour);
    });
    rootCanvases_.clear();
    for (Canvas* canvas : canvases_)
        if (!HasCanvasAbove(canvas->Owner()))
            rootCanvases_.push_back(canvas);
    const SceneManager& scenes = services_.GetScenes();
    std::sort(rootCanvases_.begin(), rootCanvases_.end(), [&](const Canvas* a, const Canvas* b) {
        // The arguments are swapped: a comes first when b is later in the hierarchy.
        return scenes.IsLaterInHierarchy(b->Owner(), a->Owner());
    });
    for (Canvas* canvas : rootCanvases_) {
        auto begin = static_cast<uint32_t>(nodes_.size());
        // The root is given its own index as parent; PlaceCanvas starts it from the whole screen
        // instead.
        FlattenTree(canvas->Owner(), begin);
        roots_.push_back({canvas, begin, static_cast<uint32_t>(nodes_.size())});
    }
}

// Appends the object, then its children, then notes where the subtree ends. A root with children A
// and B, and C below A, becomes root 0, A 1, C 2, B 3, with ends 4, 3, 3 and 4.
void CanvasLayout::FlattenTree(SceneObject& object, uint32_t parent) {
    auto index = static_cast<uint32_t>(nodes_.size());
    auto partsBegin = static_cast<uint32_t>(nodeParts_.size());
    auto first =
        std::lower_bound(parts_.begin(), parts_.end(), &object, [](const Part& p, const SceneObject* o) {
            return std::less<const SceneObject*>()(&p.behaviour->Owner(), o);
        });
    for (auto it = first; it != parts_.end() && &it->behaviour->Owner() == &object; ++it)
        nodeParts_.push_back(*it);
    nodes_.push_back({&object, object.GetComponent<RectTransform>(), object.GetComponent<Canvas>(), parent, 0,
                      partsBegin, static_cast<uint32_t>(nodeParts_.size())});
    for (size_t i = 0; i < object.ChildCount(); ++i)
        FlattenTree(*object.Child(i), index);
    // Reached by index, because the recursion may have reallocated the list.
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}

// One pass is enough when nothing changes during it. Otherwise the list is made again and laid out
// anew, up to the pass limit; a change in the last pass leaves the layout stale.
void CanvasLayout::Run(Vec2 screen) {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (IsStale())
            Flatten();
        Pass(screen);
        if (!IsStale())
            return;
    }
}

void CanvasLayout::Pass(Vec2 screen) {
    // A new number makes every rectangle stamped by an earlier pass count as hidden until it is
    // placed again.
    ++pass_;
    drawList_.clear();
    drawRects_.clear();
    selectables_.clear();
    shownRoots_.clear();
    shownCanvases_.clear();
    // Old values may remain, but a parent is written before its children read it, and subtrees of
    // skipped nodes are never visited.
    placed_.resize(nodes_.size());
    // Insertion keeps canvases of equal order in hierarchy order, without the buffer a stable sort takes.
    for (const Root& root : roots_) {
        if (!root.canvas->IsActiveAndEnabled())
            continue;
        auto at = shownRoots_.end();
        // Only a strictly greater order is passed: orders 0, 5, 0 put the third canvas between the
        // first two.
        while (at != shownRoots_.begin() && (*(at - 1))->canvas->sortingOrder > root.canvas->sortingOrder)
            --at;
        shownRoots_.insert(at, &root);
    }
    for (const Root* root : shownRoots_) {
        shownCanvases_.push_back(root->canvas);
        PlaceCanvas(*root, screen);
    }
    // Runs after all canvases are placed, since PlaceNode resets tints and a control may target a
    // graphic that comes later in the walk.
    for (const ShownSelectable& s : selectables_)
        if (Graphic* g = s.selectable->targetGraphic.Get())
            g->tint_ = s.selectable->StateColor();
}

void CanvasLayout::PlaceCanvas(const Root& root, Vec2 screen) {
    float scale = root.canvas->ScaleFactorFor(screen);
    Placed whole{{0, 0, screen.x, screen.y}, {scale, scale}, {}};
    for (uint32_t i = root.begin; i < root.end;) {
        const Node& node = nodes_[i];
        bool isRoot = i == root.begin;
        // A hidden object hides its subtree, and so does a disabled canvas below the root.
        if (!node.object->ActiveSelf() || (!isRoot && node.canvas && !node.canvas->enabled)) {
            // Jumps past all descendants, which is why checking each object's own active flag is
            // enough below the root.
            i = node.end;
            continue;
        }
        PlaceNode(i, isRoot ? whole : placed_[node.parent], isRoot);
        ++i;
    }
}

void CanvasLayout::PlaceNode(uint32_t index, const Placed& in, bool isRoot) {
    const Node& node = nodes_[index];
    Placed& out = placed_[index];
    // An object without a RectTransform passes its parent's rectangle and unit on unchanged.
    out = in;
    if (RectTransform* rt = node.rect) {
        // The root's rectangle stays the whole screen and its own scale is ignored.
        if (!isRoot) {
            Vec3 scale = node.object->GetTransform().localScale;
            out.rect = rt->Place(in.rect, in.unit);
            // The object's scale goes into the unit its children get: a unit of 2 and a scale of
            // 0.5 hand down 1.
            out.unit = {in.unit.x * scale.x, in.unit.y * scale.y};
        }
        rt->rect_ = out.rect;
        rt->pixelScale_ = out.unit.y;
        rt->layoutPass_ = pass_;
    }
    // Groups are gathered first, so they affect graphics on the same object whatever the component
    // order.
    for (uint32_t p = node.partsBegin; p < node.partsEnd; ++p)
        if (const Part& part = nodeParts_[p]; part.kind == Kind::CanvasGroup && part.behaviour->enabled)
            static_cast<const CanvasGroup*>(part.behaviour)->AddTo(out.group);
    for (uint32_t p = node.partsBegin; p < node.partsEnd; ++p) {
        const Part& part = nodeParts_[p];
        // A call made during this pass may have disabled a widget that is still in the list.
        if (!part.behaviour->enabled)
            continue;
        switch (part.kind) {
            case Kind::CanvasGroup:
                break;
            case Kind::LayoutGroup:
                // The children come later in the walk, so they are placed from what the group sets
                // here.
                Arrange(*static_cast<LayoutGroup*>(part.behaviour), index, out);
                break;
            case Kind::Selectable: {
                auto* selectable = static_cast<Selectable*>(part.behaviour);
                selectable->OnLayout();
                selectables_.push_back({selectable, node.rect});
                break;
            }
            case Kind::Graphic:
                // Without a rectangle a graphic is not drawn. Both lists grow together, as HitAt
                // pairs them by index.
                if (node.rect) {
                    auto* graphic = static_cast<Graphic*>(part.behaviour);
                    // Back to the default, so a graphic that is no longer a control's target loses
                    // the old state colour.
                    graphic->tint_ = Color{};
                    graphic->groupAlpha_ = out.group.alpha;
                    graphic->blocksRaycasts_ = out.group.blocksRaycasts;
                    drawList_.push_back(graphic);
                    drawRects_.push_back(node.rect);
                }
                break;
        }
    }
}

void CanvasLayout::Arrange(LayoutGroup& group, uint32_t index, const Placed& placed) {
    // A zero scale on either axis has no size in layout units to divide into.
    if (placed.unit.x == 0 || placed.unit.y == 0)
        return;
    children_.clear();
    const Node& node = nodes_[index];
    // Each end leads to the next sibling, so only direct children are taken; hidden ones and those
    // without a rectangle leave no gap.
    for (uint32_t c = index + 1; c < node.end; c = nodes_[c].end)
        if (nodes_[c].object->ActiveSelf() && nodes_[c].rect)
            children_.push_back(nodes_[c].rect);
    // The group works in layout units: 600 pixels at a unit of 2 are 300.
    group.Arrange({placed.rect.width / placed.unit.x, placed.rect.height / placed.unit.y}, children_);
}

}  // namespace engine
