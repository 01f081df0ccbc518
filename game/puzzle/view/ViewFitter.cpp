/*
 * Picks the camera's orthographic size from its aspect ratio and the two minimums, once, on load.
 */
#include "game/puzzle/view/ViewFitter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace {

const auto registered = engine::Reflect<ViewFitter>("ViewFitter")
                            .Field("camera", &ViewFitter::camera)
                            .Field("minWidth", &ViewFitter::minWidth)
                            .Field("minHeight", &ViewFitter::minHeight);

}  // namespace

void ViewFitter::OnLoad() {
    if (!camera) {
        engine::Log::Info("ViewFitter on " + Owner().name + ": no camera to fit");
        return;
    }
    float aspect = camera->Aspect();
    // A zero aspect would divide by zero below; the camera then keeps its size.
    if (aspect <= 0)
        return;
    // The orthographic size is half the view's height. At aspect 0.5 the width needs a height of
    // 5.625 / 0.5 = 11.25, so the size is 5.625; at aspect 1 minHeight wins and gives 5.
    camera->orthographicSize = std::max(minHeight, minWidth / aspect) * 0.5f;
}
