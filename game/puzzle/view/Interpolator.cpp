#include "game/puzzle/view/Interpolator.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/view/InterpolationHandlerCodec.h"

namespace {

const auto registered = engine::Reflect<Interpolator>("Interpolator")
                            .Field("floatHandler", &Interpolator::floatHandler)
                            .Field("vectorHandler", &Interpolator::vectorHandler);

}  // namespace

void Interpolator::OnUpdate() {
    float dt = engine::Time::DeltaTime();
    floatHandler.Interpolate(dt);
    vectorHandler.Interpolate(dt);
}
