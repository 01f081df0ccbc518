#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace games {

class AchievementsView;

/// The keyboard and the pointer of the achievements list, on its backdrop. It holds the selection while the
/// list is open, so that keys never reach the game's controls underneath: the arrow keys scroll, the back
/// key (Escape) closes; dragging scrolls.
class AchievementsInput : public engine::Selectable {
  public:
    engine::Ref<AchievementsView> view;

    bool OnKey(engine::Key key) override;
    void OnDrag(const engine::PointerEvent& e) override;
};

}  // namespace games
