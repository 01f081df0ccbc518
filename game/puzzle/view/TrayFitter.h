#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"
#include "game/puzzle/view/CameraDataHandler.h"

/// Lays the tray under the scatter area once its corner markers are placed: the tray (a sliced sprite)
/// spans the area and a border around it, so that every piece at rest lies on it.
class TrayFitter : public CameraDataHandler {
  public:
    engine::Ref<engine::SpriteRenderer> tray;
    engine::Ref<engine::SceneObject> topLeftBound;
    engine::Ref<engine::SceneObject> bottomRightBound;
    /// World units around the markers' rectangle: half a piece and some room.
    float padding = 0;

    void HandleCameraData(const CameraData& data) override;
};
