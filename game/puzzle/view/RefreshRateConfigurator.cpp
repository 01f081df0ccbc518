#include "game/puzzle/view/RefreshRateConfigurator.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<RefreshRateConfigurator>("RefreshRateConfigurator")
                            .Field("refreshRate", &RefreshRateConfigurator::refreshRate);

}  // namespace

void RefreshRateConfigurator::OnLoad() {
    engine::Engine::Get().GetRender().SetTargetFrameRate(std::clamp(refreshRate, 30, 72));
}
