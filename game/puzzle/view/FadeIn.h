#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

/// Opens a scene softly: a veil over the whole screen fades from its colour to clear in real time, so that
/// a scene change reads as a short fade rather than a hard cut.
class FadeIn : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> veil;
    /// Real seconds.
    float duration = 0.3f;

    void OnUpdate() override;

  private:
    float elapsed_ = 0;
};
