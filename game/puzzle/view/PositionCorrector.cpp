/*
 * Turns a scale into a vertical shift of the object's world position. The object's scale is not
 * touched here, and each call shifts again from wherever the object now stands.
 */
#include "game/puzzle/view/PositionCorrector.h"

#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<PositionCorrector>("PositionCorrector")
                            .Field("baseScale", &PositionCorrector::baseScale)
                            .Field("baseHeight", &PositionCorrector::baseHeight)
                            .Method("CorrectPosition", &PositionCorrector::CorrectPosition);

}  // namespace

void PositionCorrector::CorrectPosition(float scale) {
    // With baseHeight 2 and baseScale 1, a scale of 1.5 gives growth 1 and a move of -0.5; a scale
    // below baseScale moves the object up. baseScale must not be zero.
    float growth = baseHeight * (scale / baseScale) - baseHeight;
    engine::Vec3 p = GetTransform().Position();
    p.y += growth * -0.5f;
    GetTransform().SetPosition(p);
}
