#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/start/LanguageSelector.h"

/// Marks the language in use on the language screen: the button of the stored language shows its child
/// "Check" (a check mark), every other button hides it, so the choice reads without relying on a tint.
class LanguageMark : public engine::Behaviour {
  public:
    engine::Ref<Velbrin::Lang::Utils::LanguageSelector> selector;

    void OnUpdate() override;
};
