/*
 * Sets the target's height from the view's height when camera data arrives, keeping its x and z.
 */
#include "game/puzzle/view/ViewTopAnchor.h"

#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<ViewTopAnchor>("ViewTopAnchor")
                            .Field("target", &ViewTopAnchor::target)
                            .Field("topMargin", &ViewTopAnchor::topMargin)
                            .Field("halfHeight", &ViewTopAnchor::halfHeight);

}  // namespace

void ViewTopAnchor::HandleCameraData(const CameraData& data) {
    engine::Transform& t = target->GetTransform();
    engine::Vec3 p = t.Position();
    // Reads the local scale as it is now, so anything that scales the target must run first.
    // Height 10, margin 1, half height 2 and scale 1.5 give 5 - 1 - 3 = 1.
    p.y = data.Height * 0.5f - topMargin - halfHeight * t.localScale.y;
    t.SetPosition(p);
}
