/*
 * Reads the two corner markers and sets the tray's position, scale and size from them. The camera
 * data itself is not read; the call is only the signal, so the markers must already be placed when
 * this handler runs.
 */
#include "game/puzzle/view/TrayFitter.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<TrayFitter>("TrayFitter")
                            .Field("tray", &TrayFitter::tray)
                            .Field("topLeftBound", &TrayFitter::topLeftBound)
                            .Field("bottomRightBound", &TrayFitter::bottomRightBound)
                            .Field("padding", &TrayFitter::padding);

}  // namespace

void TrayFitter::HandleCameraData(const CameraData&) {
    engine::Vec3 a = topLeftBound->GetTransform().Position();
    engine::Vec3 b = bottomRightBound->GetTransform().Position();
    engine::Transform& t = tray->Owner().GetTransform();
    t.SetPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, t.Position().z});
    // The size set below is in the tray's own units; a local scale of 1 keeps an earlier scale
    // from stretching it.
    t.localScale = {1, 1, 1};
    tray->drawMode = engine::SpriteDrawMode::Sliced;
    // Absolute differences make the order of the markers irrelevant. Padding counts on both sides:
    // markers 4 apart with padding 0.5 give 5.
    tray->size = {std::abs(b.x - a.x) + 2 * padding, std::abs(a.y - b.y) + 2 * padding};
}
