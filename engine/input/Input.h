#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/InputEvent.h"

namespace engine {

class PointerRouter;
class Services;
class SceneObject;

/// Keyboard state per frame, typed text to the selected input field, and pointer routing: a press goes to
/// the topmost UI element under the pointer, else to the topmost collider (see PointerRouter).
class Input {
  public:
    /// services: where events go; not owned, outlives the input.
    explicit Input(const Services& services);
    ~Input();

    /// Clears the per-frame state; returns the list that this frame's events are appended to.
    std::vector<InputEvent>& BeginFrame();
    /// Delivers the frame's events.
    void Dispatch();
    /// Queues an event for the next frame (scripted runs and tests).
    void Inject(InputEvent e) { pending_.push_back(std::move(e)); }

    /// The key went down this frame.
    bool GetKeyDown(Key key) const;
    /// The key went down this frame and a control of the UI's selection used it (or it moved the selection),
    /// so that it is not also the game's.
    bool KeyTakenByControl(Key key) const;
    /// The key is held.
    bool GetKey(Key key) const;
    /// The key was released this frame.
    bool GetKeyUp(Key key) const;
    /// Mouse-wheel notches turned this frame, positive away from the player.
    float WheelDelta() const { return wheel_; }

    /// Where to click an object, in screen pixels from the lower left: the centre of a UI element's
    /// rectangle while it is shown, else the main camera's view of the object's position. Empty for a
    /// hidden UI element, or a world object with no camera to see it.
    std::optional<Vec2> ScreenPointOf(const SceneObject& object) const;

    PointerRouter& Pointer() { return *pointer_; }

  private:
    static constexpr size_t kKeys = 32;
    std::vector<InputEvent> pending_;
    std::vector<InputEvent> frame_;
    std::bitset<kKeys> held_, down_, up_, taken_;
    float wheel_ = 0;
    const Services& services_;
    std::unique_ptr<PointerRouter> pointer_;
};

}  // namespace engine
