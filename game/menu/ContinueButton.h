#pragma once

#include "engine/scene/Component.h"

/// The main menu's way back into the story: shown while there is a save, it goes on from the newest one of
/// any kind (a slot, the quick save or the automatic one).
class ContinueButton : public engine::Behaviour {
  public:
    void OnStart() override;
    void Continue();
};
