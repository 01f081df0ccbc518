#pragma once

#include "engine/scene/Component.h"

/// Keeps its object only in development builds (every build type but Release): for ways into samples and
/// tools that players of a store build never see.
class DevelopmentOnly : public engine::Behaviour {
  public:
    static bool IsDevelopmentBuild();

    void OnLoad() override;
};
