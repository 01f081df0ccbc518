#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/puzzle/view/CameraDataHandler.h"
#include "game/puzzle/view/ScaleData.h"

class PositionCorrector;

/// Scales chosen objects by the factor that follows the aspect ratio, once; the correctors also move.
class SceneResponsiveManager : public CameraDataHandler {
  public:
    std::shared_ptr<ScaleData> scaleData;
    /// Objects whose local scale is multiplied.
    std::vector<engine::Ref<engine::SceneObject>> toScale;
    std::vector<engine::Ref<PositionCorrector>> positionCorrectors;

    void HandleCameraData(const CameraData& data) override;
};
