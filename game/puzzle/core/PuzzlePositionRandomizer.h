#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Puzzle;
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
    /// A new random place for the piece; where pickedUpAt is given, elsewhere than there while the spreader
    /// finds room elsewhere.
    engine::Vec3 GetPositionFor(const Puzzle& piece, std::optional<engine::Vec3> pickedUpAt = {});
    /// Where a piece let go beside the board comes to rest: where it was let go when that place lies in the
    /// area clear of the other pieces, else the nearest such place.
    engine::Vec3 GetRestingPlace(const Puzzle& piece, engine::Vec3 letGoAt);

  private:
    engine::Vec3 RandomPoint();
};
