#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// Moves a random place of the scatter area to the nearest place where a piece stays clear of the pieces
/// resting there and of the places handed out a moment ago (pieces still on their way), or, where the area
/// holds no such place, to the place that overlaps least. Keeps every piece in sight in a crowded tray.
class ScatterSpreader : public engine::Behaviour {
  public:
    /// The common parent of the pieces.
    engine::Ref<engine::SceneObject> pieces;
    /// Side of a piece in the parent's units; the parent's scale applies.
    float pieceSize = 1.6f;
    /// Seconds of game time for which a handed-out place counts as taken.
    float memory = 1;

    /// A place inside the rectangle of a and b (any two opposite corners), z 0.
    engine::Vec3 Spread(engine::Vec3 candidate, engine::Vec3 a, engine::Vec3 b);

  private:
    struct Place {
        engine::Vec2 at;
        double until;
    };
    std::vector<Place> recent_;

    std::vector<engine::Vec2> Taken(engine::Vec2 lo, engine::Vec2 hi, float side);
};
