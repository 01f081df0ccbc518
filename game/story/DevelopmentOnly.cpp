/*
 * Deactivates the owning object on load unless VELBRIN_DEVELOPMENT_BUILD was defined when this
 * code was compiled.
 */
#include "game/story/DevelopmentOnly.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace {

const auto registered = engine::Reflect<DevelopmentOnly>("DevelopmentOnly");

}  // namespace

bool DevelopmentOnly::IsDevelopmentBuild() {
#ifdef VELBRIN_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

void DevelopmentOnly::OnLoad() {
    if (!IsDevelopmentBuild())
        Owner().SetActive(false);
}
