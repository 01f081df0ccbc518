#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// Lets the player turn a character by dragging across this object; the drag's start makes it happy. Laid
/// over the dialogue, the object keeps a drag from going on to the next line, while a plain tap still goes
/// on.
class Pointer : public engine::Behaviour {
  public:
    /// The character to turn; its animator has the trigger "Happy".
    engine::Ref<engine::SceneObject> Player;
    /// The last drag movement in screen pixels, (x, y, 0).
    engine::Vec3 newRotation;
    /// The movement reported with the end of the last drag, (x, y, 0).
    engine::Vec3 oldPost;

    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnPointerClick(const engine::PointerEvent& e) override;
};
