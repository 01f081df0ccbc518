/*
 * Registers the canvas with the UI's widgets while it is enabled and works out its scale for a
 * given screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Services.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reflection.h"

namespace engine {

void Canvas::OnEnable() {
    GetServices().GetUI().Widgets().Add(*this);
}

void Canvas::OnDisable() {
    GetServices().GetUI().Widgets().Remove(*this);
}

float Canvas::ScaleFactorFor(Vec2 screen) const {
    // A size without area would divide by zero or have no logarithm.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    // The smaller ratio lets both sides fit: 1440x1920 against 720x1280 gives 2 and 1.5, so 1.5.
    if (expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blending in log space keeps the factor the same whether the screen grows in width or in height.
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    // Ratios 2 and 0.5 blended halfway have logarithms 1 and -1, which give 0 and a factor of 1; a
    // plain average would give 1.25.
    return std::exp2(logW + (logH - logW) * t);
}

namespace {
const auto canvasType = Reflect<Canvas>("Canvas")
                            .Field("sortingOrder", &Canvas::sortingOrder)
                            .Field("referenceResolution", &Canvas::referenceResolution)
                            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
                            .Field("expand", &Canvas::expand);
}  // namespace

}  // namespace engine
