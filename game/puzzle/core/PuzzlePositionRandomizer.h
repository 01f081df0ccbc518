#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class ScatterSpreader;

/// Random places in the scatter area below the board. Caches the area before the first frame, ahead of the
/// piece set-up that asks for places in its own first frame.
class PuzzlePositionRandomizer : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> topLeftBound;
    engine::Ref<engine::SceneObject> bottomRightBound;
    /// World positions of the markers when the first frame began.
    engine::Vec3 topLeftPosition;
    engine::Vec3 bottomRightPosition;
    /// Where set, each random place is spread away from the pieces already in the area.
    engine::Ref<ScatterSpreader> spreader;

    void OnStart() override;
    /// A new random point of the area, corners included; z is 0.
    engine::Vec3 GetPosition();
};
