/*
 * Feeds the frame's time step to both interpolation handlers.
 */
#include "game/puzzle/view/Interpolator.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "game/puzzle/view/InterpolationHandlerCodec.h"

namespace {

const auto registered = engine::Reflect<Interpolator>("Interpolator")
                            .Field("floatHandler", &Interpolator::floatHandler)
                            .Field("vectorHandler", &Interpolator::vectorHandler);

}  // namespace

void Interpolator::OnUpdate() {
    float dt = GetServices().DeltaTime();
    // A new vector interpolation started by a float callback advances in this same frame; a new
    // float one started by a vector callback waits for the next.
    floatHandler.Interpolate(dt);
    vectorHandler.Interpolate(dt);
}
