/*
 * Passes a click on a piece on to the sounds component found up its hierarchy at load; clicks that
 * belong to a drag are ignored, and without such a component the piece stays silent.
 */
#include "game/puzzle/core/PieceSounds.h"

#include "engine/scene/PointerEvent.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "game/puzzle/core/PuzzleSounds.h"

namespace {

const auto registered = engine::Reflect<PieceSounds>("PieceSounds").Field("sounds", &PieceSounds::sounds);

}  // namespace

void PieceSounds::OnLoad() {
    sounds = Owner().GetComponentInParent<PuzzleSounds>();
}

void PieceSounds::OnPointerClick(const engine::PointerEvent& e) {
    if (!e.dragging && sounds)
        sounds->PlayTurn();
}
