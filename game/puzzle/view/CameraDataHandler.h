#pragma once

#include "engine/scene/Component.h"
#include "game/puzzle/view/CameraData.h"

/// Adapts part of a scene to the camera's visible area, once per scene load.
class CameraDataHandler : public engine::Behaviour {
  public:
    virtual void HandleCameraData(const CameraData& data) = 0;
};
