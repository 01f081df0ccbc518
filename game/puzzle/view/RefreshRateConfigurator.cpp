/*
 * Hands a limited frame rate to the render settings once, on load; changing the field later does
 * not reach them by itself.
 */
#include "game/puzzle/view/RefreshRateConfigurator.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"

namespace {

const auto registered = engine::Reflect<RefreshRateConfigurator>("RefreshRateConfigurator")
                            .Field("refreshRate", &RefreshRateConfigurator::refreshRate);

}  // namespace

void RefreshRateConfigurator::OnLoad() {
    // Values outside the range move to its nearer end: 120 becomes 72 and 0 becomes 30.
    GetServices().GetRender().SetTargetFrameRate(std::clamp(refreshRate, 30, 72));
}
