#include "sdk/games/AchievementsInput.h"

#include "sdk/games/AchievementsView.h"

namespace games {
namespace {

const auto registered = engine::ReflectSelectable<AchievementsInput>("AchievementsInput");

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
        case engine::Key::Left:
        case engine::Key::Right:
        case engine::Key::Tab:
            return true;
        default:
            return false;
    }
}

void AchievementsInput::OnDrag(const engine::PointerEvent& e) {
    if (AchievementsView* v = view.Get())
        v->ScrollByPixels(e.delta.y);
}

}  // namespace games
