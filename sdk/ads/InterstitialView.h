#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ads {

class InterstitialAd;

/// The advertisement on screen: a full-screen canvas over the game, with a "CloseAd" control. It closes when
/// the control is pressed (or by itself, where the run asks for it). Game time stands still while it is
/// shown, as a phone pauses the game under a full-screen advert.
class InterstitialView : public engine::Behaviour {
  public:
    /// Real seconds on screen.
    float shownFor = 0;
    /// Real seconds after which the ad closes by itself; 0: only the close control closes it.
    float autoCloseDelay = 0;

    /// Builds the overlay, kept alive across scene loads, for ad; background "RRGGBB" (empty: the house
    /// colour).
    static engine::Ref<engine::SceneObject> Open(const engine::Services& services,
                                                 const std::shared_ptr<InterstitialAd>& ad,
                                                 const std::string& background, float autoCloseDelay);

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

  private:
    // A shown ad stays alive while it is on screen, whoever else lets go of it.
    std::shared_ptr<InterstitialAd> ad_;
    float pausedScale_ = 1;
};

}  // namespace ads
