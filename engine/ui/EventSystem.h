#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class SceneObject;
class Selectable;
class Services;

/// The UI's layout and selection model: places the canvases' rectangles, finds the graphic under a
/// screen point, and keeps the selected control that the keyboard drives.
class EventSystem {
  public:
    /// services: the scenes laid out and the screen; not owned, outlive the system.
    explicit EventSystem(const Services& services) : services_(services) {}

    /// Selected when event handling starts, if it was set while nothing is selected. Each setting applies
    /// once.
    Ref<SceneObject> firstSelected;

    /// The selected object, or null.
    SceneObject* CurrentSelected() const { return current_.Get(); }
    /// Moves the selection (null clears it); the controls on the old and the new object are told.
    void SetSelectedGameObject(SceneObject* object);

    /// Places every active, enabled canvas's rectangles for the current screen size and gathers what is
    /// drawn. The frame runs it before drawing; anything may run it to lay out at once.
    void Layout();
    /// The topmost graphic with raycastTarget under a screen point (pixels from the lower left), after a
    /// fresh layout: the highest canvas sortingOrder first, then the later graphic in the hierarchy.
    /// Graphics below a canvas group with blocksRaycasts false are passed over.
    Graphic* Raycast(Vec2 screen);
    /// Whether the last layout placed this rectangle, that is whether it is shown.
    bool IsShown(const RectTransform& rect) const;

    /// The enabled canvases in drawing order, as of the last layout.
    const std::vector<Canvas*>& Canvases() const { return canvases_; }
    /// The graphics to draw, back to front, as of the last layout. Valid until objects are destroyed at
    /// the end of the frame.
    const std::vector<Graphic*>& DrawList() const { return drawList_; }

    /// The input's calls: once before each frame's events, then per key and per typed text.
    void BeginEventHandling();
    /// A canvas was enabled or disabled: the next layout looks for the root canvases again.
    void MarkCanvasesChanged() { canvasesChanged_ = true; }
    void OnKeyDown(Key key);
    void OnText(std::string_view text);

  private:
    const Services& services_;
    void LayoutTree(SceneObject& object, Rect parent, Vec2 unit, CanvasGroup::Effect group, bool isCanvas);
    void Navigate(Key direction);
    void CollectCanvas(SceneObject& object);
    void SortCanvas(Canvas* canvas);

    Ref<SceneObject> current_;
    ObjectId appliedFirst_;
    uint64_t pass_ = 0;
    std::vector<Canvas*> canvases_;
    // Root canvases in hierarchy order, found again only when a canvas comes or goes.
    std::vector<Ref<Canvas>> roots_;
    bool canvasesChanged_ = true;
    std::vector<Graphic*> drawList_;
    std::vector<Selectable*> selectables_;
};

}  // namespace engine
