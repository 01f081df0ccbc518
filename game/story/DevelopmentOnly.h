#pragma once

#include "engine/scene/Component.h"

/// Keeps its object only in development builds (configured with VELBRIN_DEVELOPMENT): for ways into samples
/// and tools that players never see, in ./play as in a store build.
class DevelopmentOnly : public engine::Behaviour {
  public:
    static bool IsDevelopmentBuild();

    void OnLoad() override;
};
