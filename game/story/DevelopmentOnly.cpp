#include "game/story/DevelopmentOnly.h"

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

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
