#pragma once

#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace games {

/// The service's note of an unlock: a card "AchievementToast" at the top of the screen, over the game and
/// kept alive across scene loads, for a few seconds. Unlocks that come while one shows wait their turn.
class AchievementToast : public engine::Behaviour {
  public:
    /// Real seconds the current message has been on screen.
    float shownFor = 0;
    /// Real seconds each message stays.
    float duration = 3;

    /// Main thread: over the game of services.
    static void Show(const engine::Services& services, std::string message, float duration);

    void OnUpdate() override;

  private:
    void Present(std::string message);

    std::deque<std::string> waiting_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace games
