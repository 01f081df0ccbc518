/*
 * Turns the view size into one uniform scale for the backdrop.
 */
#include "game/puzzle/view/BackdropCover.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"

namespace {

const auto registered =
    engine::Reflect<BackdropCover>("BackdropCover").Field("backdrop", &BackdropCover::backdrop);

}  // namespace

void BackdropCover::HandleCameraData(const CameraData& data) {
    engine::Vec2 size = backdrop->DrawSize();
    // Guards the divisions below; a picture without a size keeps its scale.
    if (size.x <= 0 || size.y <= 0)
        return;
    // The larger ratio covers both axes: a 16 by 10 view over a 4 by 5 picture gives 4 and 2, so
    // the scale is 4 and the picture is drawn 16 by 20.
    float scale = std::max(data.Width / size.x, data.Height / size.y);
    backdrop->Owner().GetTransform().localScale = {scale, scale, 1};
}
