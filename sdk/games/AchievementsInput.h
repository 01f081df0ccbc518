#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace games {

class AchievementsView;

/// The keyboard and the pointer of the achievements list, on its backdrop. It holds the selection while the
/// list is open, so that keys never reach the game's controls underneath: the arrow keys scroll, the back
/// key (Escape) closes; dragging scrolls, and a drag let go while moving flings the list on.
class AchievementsInput : public engine::Selectable {
  public:
    engine::Ref<AchievementsView> view;

    bool OnKey(engine::Key key) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

  private:
    /// Screen pixels per real second up the screen, as of the last movement.
    float speed_ = 0;
    /// Real seconds since start at the last movement.
    double movedAt_ = 0;
};

}  // namespace games
