/*
 * Hangs the hat on the head held by the SeasonController singleton, once at start, and does
 * nothing if either is missing.
 */
#include "game/menu/ChristmasController.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "game/menu/SeasonController.h"

namespace {

const auto registered =
    engine::Reflect<ChristmasController>("ChristmasController").Field("Hat", &ChristmasController::Hat);

}  // namespace

void ChristmasController::OnStart() {
    SeasonController* season = SeasonController::singleton.Get();
    if (!season || !season->GirlHead || !Hat)
        return;
    Hat->SetParent(season->GirlHead.Get());
    // Position and scale are relative to the head, so they are set after the hat has its new
    // parent.
    engine::Transform& t = Hat->GetTransform();
    t.localPosition = kHatPosition;
    t.localScale = {kHatScale, kHatScale, kHatScale};
}
