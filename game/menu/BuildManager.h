#pragma once

#include "engine/scene/Component.h"
#include "game/menu/Stores.h"

/// Records the store a build is made for; it has no behaviour.
class BuildManager : public engine::Behaviour {
  public:
    Stores store = Stores::GooglePlayStore;
};
