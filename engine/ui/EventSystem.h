#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/CanvasLayout.h"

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
    explicit EventSystem(const Services& services) : services_(services), widgets_(services) {}

    /// Selected when event handling starts, if it was set while nothing is selected. Each setting applies
    /// once.
    Ref<SceneObject> firstSelected;

    /// The selected object, or null.
    SceneObject* CurrentSelected() const { return current_.Get(); }
    /// Moves the selection (null clears it); the controls on the old and the new object are told.
    void SetSelectedGameObject(SceneObject* object);

    /// What the canvases hold: widgets register here while enabled.
    CanvasLayout& Widgets() { return widgets_; }

    /// Places every active, enabled canvas's rectangles for the current screen size and gathers what is
    /// drawn. The frame runs it before drawing; anything may run it to lay out at once.
    void Layout();
    /// The topmost graphic with raycastTarget under a screen point (pixels from the lower left): the highest
    /// canvas sortingOrder first, then the later graphic in the hierarchy. Graphics below a canvas group
    /// with blocksRaycasts false are passed over. The input's queries share one layout until a handler
    /// runs; any other query lays out first.
    Graphic* Raycast(Vec2 screen);
    /// Whether the last layout placed this rectangle, that is whether it is shown.
    bool IsShown(const RectTransform& rect) const { return widgets_.IsShown(rect); }

    /// The enabled canvases in drawing order, as of the last layout.
    const std::vector<Canvas*>& Canvases() const { return widgets_.Canvases(); }
    /// The graphics to draw, back to front, as of the last layout. Valid until objects are destroyed at
    /// the end of the frame.
    const std::vector<Graphic*>& DrawList() const { return widgets_.DrawList(); }

    /// The input's calls: around each frame's events, then per key and per typed text.
    void BeginEventHandling();
    void EndEventHandling();
    /// Around calls to behaviours made for an event: what they change makes the layout stale.
    void BeginHandlers() { ++handlers_; }
    void EndHandlers();
    /// The same for two of the input's queries when the frame's events were being handled at both and no
    /// handler ran between them, so that what they find is the same; 0 outside the handling of events.
    uint64_t InputEra() const { return handling_ ? era_ : 0; }
    /// Whether a control of the selected object used the key, or it moved the selection.
    bool OnKeyDown(Key key);
    void OnText(std::string_view text);

  private:
    /// The controls on an object, in their order; calls on them may change its components.
    template <class F>
    void ForEachSelectable(SceneObject& object, F call);
    void LayOutIfStale();
    /// Whether the selection moved.
    bool Navigate(Key direction);

    const Services& services_;
    CanvasLayout widgets_;
    Ref<SceneObject> current_;
    ObjectId appliedFirst_;
    // The layout may serve the input's queries: made while handling events and no handler ran since.
    bool handling_ = false;
    bool reusable_ = false;
    int handlers_ = 0;
    uint64_t era_ = 0;
    Vec2 laidOutFor_;
    std::vector<Ref<Selectable>> calls_;
};

}  // namespace engine
