/*
 * When camera data arrives, asks ResponsivenessHelper for one scale and applies it to two lists.
 * Plain objects only change size, while correctors change size and also shift vertically.
 */
#include "game/puzzle/view/SceneResponsiveManager.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/view/PositionCorrector.h"
#include "game/puzzle/view/ResponsivenessHelper.h"

namespace {

const auto registered = engine::Reflect<SceneResponsiveManager>("SceneResponsiveManager")
                            .Field("scaleData", &SceneResponsiveManager::scaleData)
                            .Field("toScale", &SceneResponsiveManager::toScale)
                            .Field("positionCorrectors", &SceneResponsiveManager::positionCorrectors);

}  // namespace

void SceneResponsiveManager::HandleCameraData(const CameraData& data) {
    // scaleData must be set before camera data arrives.
    float scale = ResponsivenessHelper::GetScale(*scaleData, data.AspectRatio);
    for (auto& object : toScale) {
        if (!object)
            continue;
        engine::Transform& t = object->GetTransform();
        // The factor multiplies the scale already there, so applying it twice compounds: 1.2 twice
        // gives 1.44. An object should therefore stand in just one of the two lists, and once.
        t.localScale = t.localScale * scale;
    }
    ResponsivenessHelper::ScaleAndTranslate(positionCorrectors, scale);
}
