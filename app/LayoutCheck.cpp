/*
 * Finds buttons and puzzle pieces that leave the screen or lie on each other. CheckLayout first
 * lays out the UI and looks for the highest modal canvas, then collects the rectangles that count
 * in screen pixels, and last compares them with the screen and pairwise. The modal canvas decides
 * what is collected: controls on lower layers are left out, and so are the pieces once its order
 * is 0 or more. Every comparison grants the same tolerance of one pixel.
 */
#include "app/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzle/core/Puzzle.h"

namespace {

// Screen pixels that anti-aliasing and rounding may spill.
constexpr float kTolerance = 1;

// A rectangle in screen pixels with the scene path that names it in a report. Pieces have no
// canvas, so their layer is null.
struct Item {
    std::string name;
    engine::Rect rect;
    const engine::Canvas* layer = nullptr;
};

// On a screen 720 wide a right edge at 721 still passes and one at 721.5 does not.
bool Inside(engine::Rect r, engine::Vec2 screen) {
    return r.x >= -kTolerance && r.y >= -kTolerance && r.x + r.width <= screen.x + kTolerance &&
           r.y + r.height <= screen.y + kTolerance;
}

// The shared length on an axis is the nearer right edge minus the farther left edge, negative when
// there is a gap. Both axes must share more than the tolerance: spans 0 to 100 and 99 to 200 share
// 1 pixel and pass as neighbours, while 98 to 200 would share 2.
bool Overlap(engine::Rect a, engine::Rect b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > kTolerance &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > kTolerance;
}

// Walks up and puts each parent's name in front, giving root/child/leaf, since plain names may
// repeat in a scene.
std::string Path(const engine::SceneObject& o) {
    std::string path = o.name;
    for (const engine::Transform* p = o.GetTransform().Parent(); p; p = p->Parent())
        path.insert(0, p->Owner().name + '/');
    return path;
}

// Keeps overwriting the result on the way up, so the outermost canvas wins over nested ones. Null
// means the object lies under no canvas.
const engine::Canvas* RootCanvas(const engine::SceneObject& o) {
    const engine::Canvas* root = nullptr;
    for (const engine::Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (auto* c = t->Owner().GetComponent<engine::Canvas>())
            root = c;
    return root;
}

// Compares sizes alone; where the rectangle lies plays no part.
bool FullScreen(engine::Rect r, engine::Vec2 screen) {
    return r.width >= screen.x - kTolerance && r.height >= screen.y - kTolerance;
}

// The picture must also be a raycast target: one that lets touches through does not shut off the
// layers below.
bool Covers(const engine::SceneObject& o, engine::Vec2 screen) {
    auto* image = o.GetComponent<engine::Image>();
    return image && image->Enabled() && image->raycastTarget && o.ActiveInHierarchy() &&
           FullScreen(image->ScreenRect(), screen);
}

// A layer whose own picture, or a picture right below it, takes the whole screen.
bool Modal(const engine::Canvas& c, engine::Vec2 screen) {
    const engine::SceneObject& root = c.Owner();
    if (Covers(root, screen))
        return true;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (Covers(*root.Child(i), screen))
            return true;
    return false;
}

std::string Where(engine::Rect r) {
    char text[80];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.width, r.height);
    return text;
}

}  // namespace

LayoutReport CheckLayout(engine::Engine& e) {
    // Has to come first, because the rectangles read below are the outcome of this pass.
    e.GetUI().Layout();
    engine::Vec2 screen = e.GetBackend().ScreenSize();

    // The topmost modal layer hides everything drawn below it from the player's hand.
    int modalOrder = -1000000;
    // With modal layers of order 5 and 10 the result is 10, and a control on layer 5 is left out.
    // Without any, the very low start value lets every layer pass and keeps the pieces in play.
    for (const engine::Canvas* c : e.GetUI().Canvases())
        if (Modal(*c, screen))
            modalOrder = std::max(modalOrder, c->sortingOrder);

    std::vector<Item> controls, pieces;
    e.GetScenes().VisitObjects(
        [&](const engine::SceneObject& o) {
            auto* button = o.GetComponent<engine::Button>();
            auto* rect = o.GetComponent<engine::RectTransform>();
            // A control over the whole screen is the layer's background, under every other control.
            if (button && rect && button->Enabled() && e.GetUI().IsShown(*rect) &&
                !FullScreen(rect->ScreenRect(), screen)) {
                // The order of the outermost canvas is compared, and a button under no canvas is
                // left out.
                const engine::Canvas* layer = RootCanvas(o);
                if (layer && layer->sortingOrder >= modalOrder)
                    controls.push_back({Path(o), rect->ScreenRect(), layer});
            }
            // A piece counts while its collider is enabled, it has a sprite, a main camera exists
            // and no modal layer of order 0 or more is up.
            auto* puzzle = o.GetComponent<Puzzle>();
            auto* sprite = o.GetComponent<engine::SpriteRenderer>();
            engine::Camera* camera = engine::Camera::Main(e.GetServices());
            if (puzzle && puzzle->Enabled() && puzzle->Collider && puzzle->Collider->Enabled() && sprite &&
                camera && modalOrder < 0) {
                // Two opposite corners of the world bounds are projected, and their difference
                // gives the size. That holds for a camera that is neither turned nor mirrored.
                engine::Rect b = sprite->Bounds();
                engine::Vec3 lo = camera->WorldToScreenPoint({b.x, b.y, 0});
                engine::Vec3 hi = camera->WorldToScreenPoint({b.x + b.width, b.y + b.height, 0});
                pieces.push_back({Path(o), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, nullptr});
            }
        },
        false);

    LayoutReport report{static_cast<int>(controls.size()), static_cast<int>(pieces.size()), {}};
    std::vector<std::string>& problems = report.problems;
    for (const Item& c : controls)
        if (!Inside(c.rect, screen))
            problems.push_back(c.name + " " + Where(c.rect) + " leaves the screen");
    for (const Item& p : pieces)
        if (!Inside(p.rect, screen))
            problems.push_back(p.name + " " + Where(p.rect) + " leaves the screen");
    // Starting j after i reports a pair once. The order of the names is that of the visit and does
    // not tell which control is on top.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (Overlap(controls[i].rect, controls[j].rect))
                problems.push_back(controls[i].name + " lies on " + controls[j].name);
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (Overlap(pieces[i].rect, pieces[j].rect))
                problems.push_back(pieces[i].name + " lies on " + pieces[j].name);
    for (const Item& p : pieces)
        for (const Item& c : controls)
            if (Overlap(p.rect, c.rect))
                problems.push_back(p.name + " lies under " + c.name);
    return report;
}
