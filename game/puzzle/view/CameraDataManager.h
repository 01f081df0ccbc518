#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"
#include "game/puzzle/view/CameraData.h"

class CameraDataHandler;

/// When loaded, reads the camera's visible area and hands it to every handler, in order, once.
class CameraDataManager : public engine::Behaviour {
  public:
    /// Orthographic.
    engine::Ref<engine::Camera> camera;
    /// Empty entries are skipped.
    std::vector<engine::Ref<CameraDataHandler>> handlers{engine::Ref<CameraDataHandler>()};

    bool HasHandlers() const { return !handlers.empty(); }
    CameraData GetCameraData() const;

    void OnLoad() override;
};
