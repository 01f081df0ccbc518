#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// Moves a random place of the scatter area to the nearest place where a piece stays clear of the pieces
/// resting there and of the places handed out a moment ago (pieces still on their way), or, where the area
/// holds no such place, to the place that overlaps least. Keeps every piece in sight in a crowded tray.
class Puzzle;

class ScatterSpreader : public engine::Behaviour {
  public:
    /// The common parent of the pieces.
    engine::Ref<engine::SceneObject> pieces;
    /// Side of a piece in the parent's units; the parent's scale applies.
    float pieceSize = 1.6f;
    /// Seconds of game time for which a handed-out place counts as taken, at most while its piece is on its
    /// way.
    float memory = 1;

    /// A place inside the rectangle of a and b (any two opposite corners), z 0, for moving (which does not
    /// count as taken). Where vacated is given, a place clear of it wins over a nearer one on it.
    engine::Vec3 Spread(engine::Vec3 candidate, engine::Vec3 a, engine::Vec3 b,
                        const Puzzle* moving = nullptr, std::optional<engine::Vec3> vacated = {});
    /// Whether moving may rest at p: inside the rectangle and clear of the other pieces and handed-out
    /// places.
    bool IsFree(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b, const Puzzle& moving);

  private:
    struct Place {
        engine::Vec2 at;
        double until;
        /// The piece on its way there, if known: the place is free again once it rests or is taken up.
        const Puzzle* piece;
    };
    std::vector<Place> recent_;

    float Side() const;
    std::vector<engine::Vec2> Taken(engine::Vec2 lo, engine::Vec2 hi, float side, const Puzzle* moving);
};
