#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// Carries the menu character's head across into the seasonal scene: its object outlives scene loads, and
/// the first controller of the run is the one the seasonal scene dresses.
class SeasonController : public engine::Behaviour {
  public:
    /// The first seasonal controller of the run; empty once the menu destroys it on leaving.
    static engine::Ref<SeasonController> singleton;

    /// The menu character's head, where the hat goes.
    engine::Ref<engine::SceneObject> GirlHead;

    void OnLoad() override;
};
