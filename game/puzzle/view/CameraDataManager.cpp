/*
 * Derives the view size from the camera at load and passes the same values to each handler that is
 * set.
 */
#include "game/puzzle/view/CameraDataManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "game/puzzle/view/CameraDataHandler.h"

namespace {

const auto registered = engine::Reflect<CameraDataManager>("CameraDataManager")
                            .Field("camera", &CameraDataManager::camera)
                            .Field("handlers", &CameraDataManager::handlers);

}  // namespace

CameraData CameraDataManager::GetCameraData() const {
    float aspect = camera->Aspect();
    // The orthographic size is half the view height: a size of 5 with an aspect of 0.5 gives a
    // height of 10 and a width of 5.
    float height = 2 * camera->orthographicSize;
    return CameraData(aspect, aspect * height, height);
}

void CameraDataManager::OnLoad() {
    // Without a camera no handler is called, so GetCameraData below can rely on the camera being
    // set.
    if (!camera) {
        engine::Log::Info("CameraDataManager on " + Owner().name + ": no camera; the board keeps its layout");
        return;
    }
    CameraData data = GetCameraData();
    for (auto& handler : handlers)
        if (handler)
            handler->HandleCameraData(data);
}
