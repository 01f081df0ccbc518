#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/core/Ref.h"

namespace ads {

class InterstitialAd;

/// The advertisement on screen: a full-screen canvas over the game, with a "CloseAd" control. It closes when
/// the control is pressed or by itself after a while.
class InterstitialView : public engine::Behaviour {
  public:
    /// Seconds of game time on screen.
    float shownFor = 0;
    /// Seconds of game time after which the ad closes by itself.
    float autoCloseDelay = 5;

    /// Builds the overlay, kept alive across scene loads, for ad; background "RRGGBB" (empty: the house
    /// colour).
    static engine::Ref<engine::SceneObject> Open(const std::shared_ptr<InterstitialAd>& ad,
                                                 const std::string& background, float autoCloseDelay);

    void OnUpdate() override;

  private:
    // A shown ad stays alive while it is on screen, whoever else lets go of it.
    std::shared_ptr<InterstitialAd> ad_;
};

}  // namespace ads
