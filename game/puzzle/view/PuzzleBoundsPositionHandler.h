#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/view/CameraDataHandler.h"

/// Places the two corner markers of the scatter area: across the view's width, from below the board's bottom
/// row down to the view's bottom edge, with the view centred on the world origin.
class PuzzleBoundsPositionHandler : public CameraDataHandler {
  public:
    engine::Ref<engine::SceneObject> topLeftBound;
    engine::Ref<engine::SceneObject> bottomRightBound;
    /// A slot of the bottom row; its local x scale is the slot size.
    engine::Ref<engine::SceneObject> bottomSlot;
    /// World units.
    float margin = 0;

    void HandleCameraData(const CameraData& data) override;
    void SetTopLeftPosition(float offset, float slotSize);
    void SetBottomRightPosition(float offset, float cameraHeight, float slotSize);
};
