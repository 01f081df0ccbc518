/*
 * Draws a random point between two marker positions and, where a spreader is set, lets it shift
 * the point clear of other pieces. OnStart copies the marker positions once and later requests
 * read those copies, so it must run before the first request.
 */
#include "game/puzzle/core/PuzzlePositionRandomizer.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "game/puzzle/core/ScatterSpreader.h"

namespace {

// Caches the area before the initializer (order 0) asks for places.
constexpr int kBeforeInitializer = -10;

const auto registered = engine::Reflect<PuzzlePositionRandomizer>("PuzzlePositionRandomizer")
                            .Field("topLeftBound", &PuzzlePositionRandomizer::topLeftBound)
                            .Field("bottomRightBound", &PuzzlePositionRandomizer::bottomRightBound)
                            .Field("topLeftPosition", &PuzzlePositionRandomizer::topLeftPosition)
                            .Field("bottomRightPosition", &PuzzlePositionRandomizer::bottomRightPosition)
                            .Field("spreader", &PuzzlePositionRandomizer::spreader)
                            .Order(kBeforeInitializer);

}  // namespace

void PuzzlePositionRandomizer::OnStart() {
    topLeftPosition = topLeftBound->GetTransform().Position();
    bottomRightPosition = bottomRightBound->GetTransform().Position();
}

engine::Vec3 PuzzlePositionRandomizer::RandomPoint() {
    engine::Device& device = GetServices().GetDevice();
    // The top-left corner has the larger y: each draw runs between the smaller and the larger bound.
    auto between = [&device](float a, float b) { return device.RandomRange(std::min(a, b), std::max(a, b)); };
    float x = between(topLeftPosition.x, bottomRightPosition.x);
    float y = between(topLeftPosition.y, bottomRightPosition.y);
    return {x, y, 0};
}

engine::Vec3 PuzzlePositionRandomizer::GetPosition() {
    engine::Vec3 p = RandomPoint();
    return spreader ? spreader->Spread(p, topLeftPosition, bottomRightPosition) : p;
}

// Passing the piece keeps its own position out of the taken ones and files the new place under it
// while it is on its way. Without a spreader, pickedUpAt has no effect.
engine::Vec3 PuzzlePositionRandomizer::GetPositionFor(const Puzzle& piece,
                                                      std::optional<engine::Vec3> pickedUpAt) {
    engine::Vec3 p = RandomPoint();
    return spreader ? spreader->Spread(p, topLeftPosition, bottomRightPosition, &piece, pickedUpAt) : p;
}

engine::Vec3 PuzzlePositionRandomizer::GetRestingPlace(const Puzzle& piece, engine::Vec3 letGoAt) {
    // Without a spreader the piece stays where it was let go, even outside the area. A free place
    // comes back with its z unchanged and is not remembered as handed out, whereas Spread returns
    // z 0 and remembers its place.
    if (!spreader || spreader->IsFree(letGoAt, topLeftPosition, bottomRightPosition, piece))
        return letGoAt;
    return spreader->Spread(letGoAt, topLeftPosition, bottomRightPosition, &piece);
}
