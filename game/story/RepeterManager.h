#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Buttons at the end of a scene: play it again, or go on.
class RepeterManager : public engine::Behaviour {
  public:
    /// The scene that Continue loads.
    std::string scene;

    /// Loads the active scene again from its beginning, alone.
    void Repet();
    void Continue();
};
