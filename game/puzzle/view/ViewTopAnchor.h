#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/view/CameraDataHandler.h"

/// Keeps an object at a fixed distance below the view's top edge (the view centred on the world origin), so
/// that a taller screen leaves its extra room below the object rather than above it.
class ViewTopAnchor : public CameraDataHandler {
  public:
    engine::Ref<engine::SceneObject> target;
    /// World units between the view's top edge and the target's top.
    float topMargin = 0;
    /// Half the target's height in its own units; its local y scale applies.
    float halfHeight = 0;

    void HandleCameraData(const CameraData& data) override;
};
