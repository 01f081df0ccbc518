#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

class Timer;

/// Shows a timer's count as minutes and seconds, "mm:ss" (whole hours are not shown).
class TimerDisplay : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> text;
    engine::Ref<::Timer> timer;

    void OnStart() override;
    void OnDestroy() override;
    void UpdateDisplay(int elapsedSeconds);

  private:
    engine::Event<int>::Handler Handler();
};
