/*
 * Turns keys and drags into scrolling, flinging and closing of the view it refers to. During a
 * drag, OnDrag records the speed and time of the last movement, and OnEndDrag uses both to decide
 * on a fling. The handlers cope with an empty view reference.
 */
#include "sdk/games/AchievementsInput.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "sdk/games/AchievementsView.h"

namespace games {
namespace {

const auto registered = engine::ReflectSelectable<AchievementsInput>("AchievementsInput");

// Real seconds without movement after which a drag counts as at rest.
constexpr double kStillAfter = 0.1;

}  // namespace

bool AchievementsInput::OnKey(engine::Key key) {
    AchievementsView* v = view.Get();
    if (!v)
        return false;
    switch (key) {
        case engine::Key::Escape:
            v->Close();
            return true;
        case engine::Key::Down:
            v->ScrollRows(1);
            return true;
        case engine::Key::Up:
            v->ScrollRows(-1);
            return true;
        // These do nothing in the list but count as handled.
        case engine::Key::Left:
        case engine::Key::Right:
        case engine::Key::Tab:
            return true;
        default:
            return false;
    }
}

void AchievementsInput::OnBeginDrag(const engine::PointerEvent&) {
    // Touching the list stops a fling under way, and a drag that ends without movement has no old
    // speed to pass on.
    speed_ = 0;
    if (AchievementsView* v = view.Get())
        v->Fling(0);
}

void AchievementsInput::OnDrag(const engine::PointerEvent& e) {
    const engine::Clock& clock = GetServices().GetClock();
    // A movement of 30 pixels in 0.02 s gives 1500 per second; a frame of zero length gives 0
    // instead of a division by zero.
    speed_ = clock.unscaledDeltaTime > 0 ? e.delta.y / clock.unscaledDeltaTime : 0;
    movedAt_ = clock.unscaledNow;
    if (AchievementsView* v = view.Get())
        v->ScrollByPixels(e.delta.y);
}

void AchievementsInput::OnEndDrag(const engine::PointerEvent&) {
    // A finger that came to rest before letting go flings nothing.
    bool moving = GetServices().GetClock().unscaledNow - movedAt_ <= kStillAfter;
    if (AchievementsView* v = view.Get())
        v->Fling(moving ? speed_ : 0);
}

}  // namespace games
