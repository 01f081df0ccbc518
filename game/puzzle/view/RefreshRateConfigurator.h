#pragma once

#include "engine/scene/Component.h"

/// Sets the engine's target frame rate when loaded.
class RefreshRateConfigurator : public engine::Behaviour {
  public:
    /// Frames per second, 30..72.
    int refreshRate = 60;

    void OnLoad() override;
};
