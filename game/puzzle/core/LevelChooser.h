#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

/// The puzzle menu's level button: shows the chosen level ("16 pieces") and, tapped, chooses the next one,
/// the first after the last. The choice is kept in the stored settings for the next game and the next visit.
class LevelChooser : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> label;

    void OnStart() override;
    void Next();

  private:
    void Show(int pieces);
};
